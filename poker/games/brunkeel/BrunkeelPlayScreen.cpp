/*
 * Lets the play screen follow either its base class or the free-games rules, call by call. Two
 * separate conditions decide: the bonus manager's InBonus governs how wins roll up and whether a
 * deal is affordable, while the screen's own flag governs the labels, the buttons and the credit
 * meter. Both roll-ups are routines that advance once per frame while RollingUp holds, so Jam ends
 * them early by clearing it.
 */
#include "poker/games/brunkeel/BrunkeelPlayScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"

namespace Poker::Brunkeel {

namespace {

using Audio = Common::Core::Audio::AudioManagerBehaviour;
using Manager = GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;

// With no bonus manager present this is false, so callers fall back to the base behaviour.
bool InBonus() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  return manager != nullptr && manager->InBonus;
}

// The part of a count-up shown after `elapsed` of `duration` seconds, 1 once the time is up (or for no time).
float Progress(float elapsed, float duration) { return duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f; }

}  // namespace

// Null when the current play screen is absent or of another type.
BrunkeelPlayScreen* BrunkeelPlayScreen::GetInstance() {
  return dynamic_cast<BrunkeelPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void BrunkeelPlayScreen::HideGameOver() {
  if (!_isInFreeGames) {
    PlayScreenInterfaceBehaviour::HideGameOver();
    return;
  }
  if (Engine::Text* text = textGameOver.Get()) {
    text->text = kFreeGamesText;
    text->gameObject()->SetActive(true);
  }
}

void BrunkeelPlayScreen::EnableMoreGamesButtons(float ignored) {
  if (!_isInFreeGames) {
    PlayScreenInterfaceBehaviour::EnableMoreGamesButtons(ignored);
    return;
  }
  if (Engine::Button* seePays = buttonSeePays.Get()) seePays->interactable = true;
}

void BrunkeelPlayScreen::SetCash(int credits) {
  // Returning before _showingCash is written keeps the frozen value, from which RollUpOnlyCredits
  // later starts.
  if (_isInFreeGames) return;
  _showingCash = credits;
  PlayScreenInterfaceBehaviour::SetCash(credits);
}

bool BrunkeelPlayScreen::CanAffordDeal() const { return InBonus() || PlayScreenInterfaceBehaviour::CanAffordDeal(); }

void BrunkeelPlayScreen::Jam() {
  // Cleared in every state; a running count-up leaves its loop when next resumed and still lands
  // on its full total.
  RollingUp = false;
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::CollectWinnings) {
    PlayScreenInterfaceBehaviour::Jam();
  } else if (state == GameStateType::Drawing) {
    if (BrunkeelDealingSystem* dealer = BrunkeelDealingSystem::GetInstance()) dealer->JamDraw();
  }
}

void BrunkeelPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  if (!InBonus()) {
    PlayScreenInterfaceBehaviour::RollUpWinnings(info);
    return;
  }
  // Without a win no routine starts, so no RollUpFinished is broadcast from here.
  if (info.Win <= 0) return;
  ShowWinDisplay(true);
  StartRoutine(RollUpOnlyWin(info));
}

void BrunkeelPlayScreen::SetIsInFreeGames(bool inFreeGames) {
  // Set before the label check, so the mode changes even when there is no text to update.
  _isInFreeGames = inFreeGames;
  Engine::Text* text = textGameOver.Get();
  if (text == nullptr) return;
  text->text = inFreeGames ? kFreeGamesText : kGameOverText;
  text->gameObject()->SetActive(inFreeGames);
}

// Takes info by value because the routine outlives the call that starts it. A win of 40 over 2 s
// shows 10 after 0.5 s.
Engine::Routine BrunkeelPlayScreen::RollUpOnlyWin(WinningsInfo info) {
  ShowStartWin(info.Win);
  RollingUp = true;
  float elapsed = 0;
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    ShowWinMoneyLabel(static_cast<int>(static_cast<float>(info.Win) * Progress(elapsed, info.Duration)));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  ShowWinMoneyLabel(info.Win);
  ShowFinalWin(info.Win);
  Audio::SkipRollUpSound();
  Common::Core::MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

// SetIsInFreeGames(false) must come first, or SetCash ignores each step and the meter stands
// still.
Engine::Routine BrunkeelPlayScreen::RollUpOnlyCredits(WinningsInfo info, std::function<void()> completion) {
  RollingUp = true;
  // Read once, since SetCash overwrites _showingCash each frame and the steps would otherwise
  // compound.
  const int start = _showingCash;
  const int end = CreditMath::Add(start, std::max(info.Win, 0));
  Audio::PlayCreditsRollupSound(info.Duration);
  float elapsed = 0;
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    SetCash(static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * Progress(elapsed, info.Duration)));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  Manager::SetCash(end);
  Audio::SkipRollUpSound();
  Common::Core::MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  if (completion) completion();
}

}  // namespace Poker::Brunkeel

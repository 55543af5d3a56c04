/*
 * Drives the table through a round: deal, draw, roll-up of the win, and the jams that cut the last
 * two short. Deal and draw move the shared game state on, and that state decides whether a jam
 * goes to the dealer or to the roll-up. The roll-up runs as a routine over many frames, watching
 * RollingUp, which a jam clears from outside. The win meter keeps its digit pictures ready made
 * and only switches them on and off, so they must be created before a win can show.
 */
#include "poker/games/pollandy/PollandyPlayScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void PollandyPlayScreen::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  audioManager = PollandyAudioManager::GetInstance();
  // The engine's start hides the win display; here the win label object shows and hides the meter, and the digit
  // pictures under winImage show and hide themselves.
  if (UseSpritesForNumbers && winImage) winImage->gameObject()->SetActive(true);
}

// In this table's scene the digit holder is a child of this object, so lit digits stay invisible
// until it is active.
void PollandyPlayScreen::ShowWinLabelObject(bool shown) {
  if (winLabelObject) winLabelObject->SetActive(shown);
}

// ---- the win meter ---------------------------------------------------------------------------------------------

void PollandyPlayScreen::CreateWinMoneySprites() {
  if (!UseSpritesForNumbers || !winImage) return;
  for (int place = 0; place < kWinDigits; ++place) {
    for (int d = 0; d < 10; ++d) {
      const Engine::Image* source = numberImages[static_cast<size_t>(d)].Get();
      // A missing picture leaves its entries empty, and the show and hide code skips them.
      if (source == nullptr) continue;
      Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), winImage->gameObject());
      digit->transform.localPosition = {0, 0, digit->transform.localPosition.z};
      digit->transform.localScale = {1, 1, 1};
      const float w = Engine::RectTransform::On(*digit).sizeDelta.x;
      // Positions run leftward from 9 widths in steps of 1.2: with 18-wide pictures place 0 stands
      // at x 162 and place 5 at 54.
      digit->transform.localPosition.x = w * kWinDigits * 1.5f + w * -1.2f * static_cast<float>(place);
      digit->transform.localPosition.y = 0;
      digit->SetActive(false);
      winMoneyImages[static_cast<size_t>(place)][static_cast<size_t>(d)] = digit;
    }
  }
  WinMoneyDigits.fill(0);
}

void PollandyPlayScreen::HideWinMoneyLabel() {
  for (const auto& place : winMoneyImages) {
    for (const Engine::Ref<Engine::GameObject>& digit : place) {
      if (digit) digit->SetActive(false);
    }
  }
  PlayScreenInterfaceBehaviour::HideWinMoneyLabel();
}

void PollandyPlayScreen::ShowWinMoneyLabel(int win) {
  if (!UseSpritesForNumbers) {
    if (textWin) textWin->text = std::to_string(win);
    return;
  }
  // Without this, the roll-up's previous number would stay lit under the new one.
  HideWinMoneyLabel();
  // The cut to six characters also keeps the place below from dropping under 0. A win of 250
  // lights 2 at place 5, 5 at place 4 and 0 at place 3.
  const std::string text = std::to_string(win).substr(0, kWinDigits);
  for (size_t k = 0; k < text.size(); ++k) {
    const int d = text[k] - '0';
    if (d < 0 || d > 9) continue;
    const size_t place = static_cast<size_t>(kWinDigits - 1) - k;
    WinMoneyDigits[place] = d;
    if (Engine::GameObject* digit = winMoneyImages[place][static_cast<size_t>(d)].Get()) digit->SetActive(true);
  }
}

void PollandyPlayScreen::SetTotalBet(const std::string& text) {
  const std::string shown = text.find('+') != std::string::npos ? text + " Bonus" : text;
  if (betLabel) betLabel->text = "Bet " + shown;
}

// ---- the roll-up -----------------------------------------------------------------------------------------------

void PollandyPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  Engine::Log::Warning("RollupWinnings ", info.Win);
  if (info.Win <= 0) return;
  ShowWinLabelObject(true);
  StartRoutine(RollUpWinnings(info, false));
}

// The info is taken by value because the routine outlives its caller's statement. A jam only ends
// the loop, so the closing steps still run and the full win is credited.
Engine::Routine PollandyPlayScreen::RollUpWinnings(WinningsInfo info, bool) {
  ShowStartWin(info.Win);
  RoundServices::Get().PlayCreditsRollupSound(info.Duration);
  RollingUp = true;
  float elapsed = 0;
  if (info.Win > 0) didWin = true;
  const int start = Manager::GetCash();
  // The target is fixed before counting starts. From 100 credits with a win of 40 over 2 seconds,
  // half a second in shows a win of 10 and credits of 110.
  const int end = start + info.Win;
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(info.Duration > 0 ? elapsed / info.Duration : 1.0f, 0.0f, 1.0f);
    ShowWinMoneyLabel(static_cast<int>(t * static_cast<float>(info.Win)));
    SetCash(static_cast<int>(static_cast<float>(start) + t * static_cast<float>(end - start)));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  ShowWinMoneyLabel(info.Win);
  ShowFinalWin(info.Win);
  // Sets the exact integer total, whatever the float steps rounded to or wherever a jam stopped
  // them. A duration of 0 skips the loop and lands here at once.
  Manager::SetCash(end);
  RoundServices::Get().SkipRollUpSound();
  Engine::Log::Info("Rollup finished");
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

void PollandyPlayScreen::Jam() {
  if (Manager::GetState() == GameStateType::Drawing) {
    JamDraw();
    return;
  }
  Engine::Log::Info("Jam");
  // The routine sees this when it next resumes and then settles the win itself.
  RollingUp = false;
  MessengerMessage<M::JamRollup>::Broadcast(true);
}

void PollandyPlayScreen::JamDraw() {
  // Checked again because this method can also be called directly, not just through Jam.
  if (Manager::GetState() != GameStateType::Drawing) return;
  if (buttonDraw) buttonDraw->interactable = false;
  if (auto* dealer = dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance())) dealer->JamDraw(didWin);
}

void PollandyPlayScreen::ShowWinnings(int win) {
  if (win <= 0) return;
  ShowWinLabelObject(true);
  ShowWinMoneyLabel(win);
}

void PollandyPlayScreen::HideWinnings(int) {
  Engine::Log::Info("Hide Winnings");
  ShowWinLabelObject(false);
  if (textGameOver) textGameOver->gameObject()->SetActive(false);
  HideWinMoneyLabel();
}

// ---- the round's buttons ---------------------------------------------------------------------------------------

void PollandyPlayScreen::MoreGames() {
  Engine::Log::Info("More Games!");
  PlayScreenInterfaceBehaviour::MoreGames();
}

void PollandyPlayScreen::ReallyDraw(float) {
  RoundServices::Get().PlayButtonClick();
  if (buttonDraw) buttonDraw->interactable = false;
  // From here on Jam reaches the dealer instead of the roll-up.
  Manager::SetState(GameStateType::Drawing);
  SetJamButtonEnabled(0);
}

void PollandyPlayScreen::Deal() {
  Engine::Log::Info("Deal clicked");
  if (!bInitialized) return;
  const GameStateType state = Manager::GetState();
  if (state != GameStateType::WaitingForDeal) {
    Engine::Log::Info("GameMode is :", NameOf(state));
    return;
  }
  // Credits equal to the bet are enough; with fewer, the click changes nothing.
  if (Manager::GetCash() < Manager::GetTotalBet()) return;
  didWin = false;
  if (buttonDeal) buttonDeal->interactable = false;
  if (audioManager != nullptr) audioManager->StopJamDrawSound();
  // Set before the broadcast, so a second click during the deal fails the state check above.
  Manager::SetState(GameStateType::Dealing);
  PublicMessengerMessage<P::SollarinDeal>::Broadcast(0.0f);
}

}  // namespace Poker::Pollandy

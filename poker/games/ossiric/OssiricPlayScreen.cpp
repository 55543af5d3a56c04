/*
 * Draws the credits and runs the two win counts as coroutines that advance once a frame. Both
 * counts share the RollingUp flag, which ends the loop early when it is cleared from outside, and
 * both then write the exact final amounts, stop the sound and report the roll-up finished. The
 * round's count stores its win in normalWins, from which the wheel's count later starts, so the
 * round's count must finish first. It ends in the wheel prompt or the panel's flashing, the
 * wheel's count in the flashing and its callback.
 */
#include "poker/games/ossiric/OssiricPlayScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/ossiric/OssiricBonusCatManager.h"
#include "poker/games/ossiric/OssiricBonusManager.h"

namespace Poker::Ossiric {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

void FlashBonusWins() {
  if (OssiricBonusCatManager* panel = OssiricBonusCatManager::Instance()) panel->FlashBonusWins();
}
}  // namespace

OssiricPlayScreen* OssiricPlayScreen::Instance() { return dynamic_cast<OssiricPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance()); }

bool OssiricPlayScreen::BonusInitiated() const {
  const OssiricBonusManager* bonus = OssiricBonusManager::Instance();
  return bonus != nullptr && bonus->BonusInitiated;
}

void OssiricPlayScreen::ListenForBets(bool add) { Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBet(b); }}); }
void OssiricPlayScreen::Enable() { ListenForBets(true); }
void OssiricPlayScreen::Disable() { ListenForBets(false); }

void OssiricPlayScreen::UpdateBet(bool) { HideWinnings(0); }

void OssiricPlayScreen::BeginBonus() {
  if (OssiricBonusManager* bonus = OssiricBonusManager::Instance()) bonus->PromptToStartBonus();
}

// Builds one picture per decimal digit from numberImages, so 1205 makes four objects in reading
// order; without a credits image the base screen shows the number.
void OssiricPlayScreen::SetCash(int credits) {
  Engine::Image* holder = creditsImage.Get();
  if (holder == nullptr) {
    PlayScreenInterfaceBehaviour::SetCash(credits);
    return;
  }
  // Destroying waits for the frame's end: the old digits leave the layout at once.
  for (const Engine::Ref<Engine::GameObject>& digit : CreditsSprites) {
    if (digit) {
      digit->SetActive(false);
      Engine::Destroy(digit.Get());
    }
  }
  // Emptied so that the next call does not touch objects already given up for destruction.
  CreditsSprites.clear();
  for (const char c : std::to_string(credits)) {
    // Skipping other characters, such as a minus sign, keeps the index below within 0 to 9.
    if (c < '0' || c > '9') continue;
    const Engine::Image* source = numberImages[static_cast<size_t>(c - '0')].Get();
    if (source == nullptr) continue;
    Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), holder->gameObject());
    digit->SetActive(true);
    digit->transform.localScale = {1, 1, 1};
    CreditsSprites.emplace_back(digit);
  }
}

Engine::Routine OssiricPlayScreen::RollUpWinnings(WinningsInfo info, bool) {
  ShowStartWin(info.Win);
  RollingUp = true;
  const float duration = info.Duration;
  float t = 0;
  const int start = Manager::GetCash();
  const int end = CreditMath::Add(start, info.Win);
  // A duration of 0 skips the loop, so the division by it never happens.
  while (RollingUp && t < duration) {
    t += Engine::Time::deltaTime();
    // The clamp stops a late frame from overshooting: 2.03 s of 2 s gives 1. With a win of 200 on
    // 1000 credits, 0.5 s of 2 s gives 0.25, so the label shows 50 and the credits 1050.
    const float f = std::clamp(t / duration, 0.0f, 1.0f);
    ShowWinMoneyLabel(static_cast<int>(f * static_cast<float>(info.Win)));
    SetCash(static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * f));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  // Set before the prompt below, since the wheel's count takes it as its starting win.
  normalWins = info.Win;
  ShowWinMoneyLabel(info.Win);
  ShowFinalWin(info.Win);
  // The manager's credits are written once, after the loop, with the whole win, so a count cut
  // short still pays in full.
  Manager::SetCash(end);
  RoundServices::Get().SkipRollUpSound();
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  if (BonusInitiated()) {
    BeginBonus();
  } else {
    FlashBonusWins();
  }
}

Engine::Routine OssiricPlayScreen::BonusRollup(int bonusWins, float duration, std::function<void()> callback) {
  float t = 0;
  const int start = Manager::GetCash();
  const int end = CreditMath::Add(start, bonusWins);
  RoundServices::Get().PlayCreditsRollupSound(duration);
  const int startWin = normalWins;
  // With normalWins 40, a wheel win of 100 and 500 credits, the meter runs from 40 to 140 and the
  // credits from 500 to 600; halfway they show 90 and 550. normalWins itself is not changed.
  const int endWin = normalWins + bonusWins;
  ShowWinDisplay(true);
  RollingUp = true;
  SetJamButtonEnabled(0);
  while (RollingUp && t < duration) {
    t += Engine::Time::deltaTime();
    const float f = std::clamp(t / duration, 0.0f, 1.0f);
    ShowWinMoneyLabel(static_cast<int>(static_cast<float>(startWin) + static_cast<float>(endWin - startWin) * f));
    SetCash(static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * f));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  ShowWinMoneyLabel(endWin);
  Manager::SetCash(end);
  RoundServices::Get().SkipRollUpSound();
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  FlashBonusWins();
  // Comes last, so the caller goes on only after the credits are written; an empty callback is
  // skipped, as calling one would throw.
  if (callback) callback();
}

}  // namespace Poker::Ossiric

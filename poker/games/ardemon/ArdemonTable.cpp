/*
 * Joins the draw table's round to the wheel bonus: the deal, the win roll-up and the deal button
 * consult ArdemonBonusManager before they go on. The dealing system totals the round and
 * broadcasts the sum, and the play screen's roll-up counts it into the cash. With a wheel pending,
 * RevealWheel is called at the end of that count, or at once when nothing was won, and
 * RollUpFinished is held back. The wheel's prize then runs through the same roll-up with
 * isBonusRollup set. The hand view and pay guides only adapt what is displayed.
 */
#include "poker/games/ardemon/ArdemonTable.h"

#include <algorithm>
#include <string>

#include "backend/APIInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/ardemon/ArdemonAudioManager.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"

namespace Poker::Ardemon {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
ArdemonBonusManager* Bonus() { return ArdemonBonusManager::GetInstance(); }
bool WheelPending() {
  const ArdemonBonusManager* bonus = Bonus();
  return bonus != nullptr && bonus->currentActiveWheel != ArdemonBonusManager::WheelType::None;
}
}  // namespace

// ================================================================ play screen

ArdemonPlayScreen* ArdemonPlayScreen::GetInstance() {
  return dynamic_cast<ArdemonPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

// A request made while a score response is awaited is dropped, while one made as the bonus
// background rises is put off until the background has gone.
void ArdemonPlayScreen::EnableDealButton(float ignored) {
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  const ArdemonBonusManager* bonus = Bonus();
  if (bonus != nullptr && bonus->isRaisingBonusBackground) {
    StartRoutine(WaitThenEnableDeal());
    return;
  }
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
}

Engine::Routine ArdemonPlayScreen::WaitThenEnableDeal() {
  while (true) {
    // Looked up afresh each frame, so the wait also ends if the manager goes away in the meantime.
    const ArdemonBonusManager* bonus = Bonus();
    if (bonus == nullptr || !bonus->isRaisingBonusBackground) break;
    co_await Engine::NextFrame();
  }
  // A round may have started during the wait, and the button must not be enabled in the middle of
  // it.
  if (RoundInPlay()) co_return;
  PlayScreenInterfaceBehaviour::EnableDealButton(0);
}

void ArdemonPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  if (info.Win <= 0) return;
  if (Engine::GameObject* label = winLabelObject.Get()) label->SetActive(true);
  ShowWinDisplay(true);
  StartRoutine(RollUpWinnings(info, false));
}

// Clearing RollingUp ends the counting loop at its next check; the code after the loop still shows
// the full win and sets the full cash, so a jam costs the player nothing.
void ArdemonPlayScreen::Jam() {
  RollingUp = false;
  const ArdemonBonusManager* bonus = Bonus();
  const bool waiting = bonus != nullptr && bonus->isWaitingToSpin;
  if (!waiting && !isBonusRollup) MessengerMessage<M::JamRollup>::Broadcast(true);
}

// Takes the info by value because the routine outlives the caller's reference; the unnamed bool
// only tells this overload from the one that starts it.
Engine::Routine ArdemonPlayScreen::RollUpWinnings(WinningsInfo info, bool) {
  ShowStartWin(info.Win);
  // Both flags are read before the first wait, so what holds at the start decides how the roll
  // ends, even if they change while it runs.
  const bool pending = WheelPending();
  const bool bonusRollup = isBonusRollup;
  if (bonusRollup) {
    if (ArdemonAudioManager* audio = ArdemonAudioManager::GetInstance()) audio->PlayBonusCredits();
  } else {
    Common::Core::Audio::AudioManagerBehaviour::PlayCreditsRollupSound(info.Duration);
  }
  RollingUp = true;
  float elapsed = 0;
  // The bonus roll counts on from the round's win: after a win of 20, a prize of 45 runs the label
  // from 20 to 65, while the cash rises by 45 only.
  const int startAmount = bonusRollup ? currentShownWin : 0;
  const int start = Manager::GetCash();
  const int end = CreditMath::Add(start, info.Win);
  // A duration of zero skips the loop, so the division by it is never reached.
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    const float f = std::clamp(elapsed / info.Duration, 0.0f, 1.0f);
    const int shown = static_cast<int>(f * static_cast<float>(info.Win));
    ShowWinMoneyLabel(startAmount + shown);
    SetCash(static_cast<int>(static_cast<float>(end - start) * f + static_cast<float>(start)));
    currentShownWin = shown;
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  ShowWinMoneyLabel(info.Win + startAmount);
  ShowFinalWin(info.Win + startAmount);
  // The loop's amounts go through float and can stop short when jammed; this sets the exact sum.
  Manager::SetCash(end);
  Common::Core::Audio::AudioManagerBehaviour::SkipRollUpSound();
  if (!bonusRollup && pending) {
    // Kept as the starting amount for the wheel's roll-up, which would otherwise count from zero.
    currentShownWin = info.Win;
    if (ArdemonBonusManager* bonus = Bonus()) bonus->RevealWheel();
  } else {
    currentShownWin = 0;
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  }
  if (bonusRollup) {
    if (ArdemonAudioManager* audio = ArdemonAudioManager::GetInstance()) audio->PlayBonusCreditsStop();
  }
  isBonusRollup = false;
}

void ArdemonPlayScreen::ShowWinnings(int win) {
  if (win <= 0) return;
  if (Engine::GameObject* label = winLabelObject.Get()) label->SetActive(true);
  PlayScreenInterfaceBehaviour::ShowWinnings(win);
}

void ArdemonPlayScreen::HideWinnings(int ignored) {
  if (Engine::GameObject* label = winLabelObject.Get()) label->SetActive(false);
  PlayScreenInterfaceBehaviour::HideWinnings(ignored);
}

// ================================================================ dealing system

ArdemonDealingSystem* ArdemonDealingSystem::GetInstance() {
  return dynamic_cast<ArdemonDealingSystem*>(DealingSystem::GetInstance());
}

// Ends in one of four ways: no win with a wheel pending reveals the wheel, no win without one
// finishes the round, an ordinary win is rolled up, and with bRoyalFlushesDealt set the win is
// shown at once without a roll.
void ArdemonDealingSystem::TotalWinnings(float) {
  int total = 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  const int handsBet = bets != nullptr ? bets->GetHandsBet() : 0;
  for (int h = 0; h < handsBet && h < static_cast<int>(Hands.size()); ++h) {
    if (Hand* hand = Hands[static_cast<size_t>(h)].Get()) total += hand->GetWinnings();
  }
  total += Manager::GetGameSpecificWinnings();
  const float duration = CalculateRollupDuration(total);
  if (total < 1) {
    if (WheelPending()) {
      // Bonus() is not null here, since WheelPending is true only when the manager exists.
      Bonus()->RevealWheel();
      return;
    }
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  if (!bRoyalFlushesDealt) {
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
    MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
    return;
  }
  Common::Core::Audio::AudioManagerBehaviour::PlayRoyalFlushSound();
  MessengerMessage<M::ShowWinnings>::Broadcast(total);
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

void ArdemonDealingSystem::PlayWinSound(int hand, HandResultType result) {
  const int h = GetHandsBet();
  // The last hand bet stays silent: with three hands, 0 and 1 sound and 2 does not, and a single
  // hand makes no sound here.
  if (hand >= h - 1) return;
  ArdemonAudioManager* audio = ArdemonAudioManager::GetInstance();
  if (bCountUpWinSounds) {
    if (audio == nullptr) return;
    if (result == HandResultType::Nothing) {
      audio->PlayLoseOnDrawSound();
    } else {
      audio->PlayWinSoundFromResult(result);
    }
    return;
  }
  RoundServices::Get().PlayWinSound(0);
}

void ArdemonDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  const int h = GetHandsBet();
  // Unlike PlayWinSound, a single hand does sound on the deal; with more, the last one is still
  // skipped.
  if (h != 1 && hand >= h - 1) return;
  if (ArdemonAudioManager* audio = ArdemonAudioManager::GetInstance()) audio->PlayWinSoundFromResult(result);
}

// ================================================================ game-state controller

bool ArdemonGameStateController::InterceptGameState(GameStateType NextState) {
  // Only the step into Dealing is held, and the bonus manager takes it over; without a manager
  // Continue is called at once, so the deal is not left hanging.
  if (NextState != GameStateType::Dealing) return false;
  if (ArdemonBonusManager* bonus = Bonus()) {
    bonus->InterceptDeal();
  } else {
    Continue();
  }
  return true;
}

// ================================================================ hand view

namespace {
void TintCards(const std::vector<Engine::Ref<Engine::Button>>& cards, Engine::Color color) {
  for (const auto& card : cards) {
    if (Engine::Button* button = card.Get()) {
      if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->color = color;
    }
  }
}
}  // namespace

void ArdemonHandInterface::Disable() {
  StandardNoSplitHandInterfaceBehaviour::Disable();
  TintCards(cardButtons, kUnbetGrey);
}

void ArdemonHandInterface::Enable() {
  StandardNoSplitHandInterfaceBehaviour::Enable();
  TintCards(cardButtons, Engine::Color::white());
}

// Ignores the amount passed in and shows the hand's own Winnings.
void ArdemonHandInterface::SetWinningIndicator(int) {
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(Winnings);
  ShowHandIndicator();
}

// ================================================================ pay guides

void ArdemonHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr || calculateBets.empty()) return;
  int coins = 0;
  // A single bet is priced from the first entry. With several, the second is used only when the
  // first bet is 0, so bets of 0 and 5 price the second entry, while 3 and 5 leave the label as it
  // was.
  if (bets.size() == 1) {
    coins = calculateBets[0];
  } else if (!bets.empty() && bets[0] == 0 && calculateBets.size() > 1) {
    coins = calculateBets[1];
  } else {
    return;
  }
  if (Engine::Text* label = equalLabel.Get()) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, coins, Paytable::PaytableType::Standard, true));
  }
}

void ArdemonHandGuidesInterfaceBehaviour::SetBetState(bool split, int betOne, int betTwo) {
  const BettingSystem* bets = BettingSystem::GetInstance();
  // At the maximum bet both numbers are passed on as 6, five coins and the bonus coin, whatever
  // betTwo holds; lower bets pass through unchanged.
  if (bets != nullptr && betOne == bets->GetMaximumBetPerHand(true)) {
    HandGuidesInterfaceBehaviour::SetBetState(split, 6, 6);
    return;
  }
  HandGuidesInterfaceBehaviour::SetBetState(split, betOne, betTwo);
}

}  // namespace Poker::Ardemon

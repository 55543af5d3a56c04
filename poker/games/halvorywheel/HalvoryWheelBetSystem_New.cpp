/*
 * Steps the number of hands and the bet per hand up by one coin size at a time and wraps them
 * round, with the bonus held as a bet per hand above the maximum. A button handler changes the two
 * numbers if the cash allows, then SetBet spreads them over the hands and broadcasts, and
 * AfterChange runs last. A wrap goes through ZeroBets first, so the old bets are gone before the
 * new ones are spread.
 */
#include "poker/games/halvorywheel/HalvoryWheelBetSystem_New.h"

#include <algorithm>
#include <string>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Poker::HalvoryWheel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Games::Poker::Halvory::HalvoryAudioManager;
}  // namespace

void HalvoryWheelBetSystem_New::AfterChange(bool firstPress) {
  if (firstPress) FirstPress(true, true);
}

void HalvoryWheelBetSystem_New::BetPerHandClicked() {
  if (!WaitingForDeal()) return;
  // This press only widens the bet to every hand; the bet per hand stays as it was and climbs from
  // the next press on.
  if (HandsBet < NumberOfHandsAvailable) {
    HandsBet = NumberOfHandsAvailable;
    HalvoryAudioManager::PlaySelectHands(HandsBet);
    SetBet();
    return;
  }
  // Read before OpenPress so that it tells the state before this press.
  const bool firstPress = !AnyBetButtonPressed;
  OpenPress();
  // With a maximum of 5 the presses run 4, 5, 6 (the bonus step, with the bet-max sound) and then
  // back to 1.
  if (BetPerHand > MaximumBetPerHand) {
    ZeroBets();
    BetPerHand = 1;
    // One step up costs one coin on each hand bet: 10 hands at 4 have 40 staked and need cash for
    // 50. When it is not covered, the bet is simply set again unchanged.
    HalvoryAudioManager::PlayBetPerHand(1);
  } else if (CashCovers(HandsBet + GetTotalBet())) {
    ++BetPerHand;
    if (BetPerHand > MaximumBetPerHand) {
      RoundServices::Get().PlayBetMaxSound();
    } else {
      HalvoryAudioManager::PlayBetPerHand(BetPerHand);
    }
  }
  SetBet();
  AfterChange(firstPress);
}

void HalvoryWheelBetSystem_New::SelectHandsClicked() {
  if (!WaitingForDeal()) return;
  const bool firstPress = !AnyBetButtonPressed;
  OpenPress();
  if (HandsBet < NumberOfHandsAvailable) {
    // One more hand costs a whole bet per hand, unlike the step above, which costs one coin for
    // each hand.
    if (CashCovers(BetPerHand + GetTotalBet())) {
      ++HandsBet;
      HalvoryAudioManager::PlaySelectHands(HandsBet);
    }
  } else {
    ZeroBets();
    HandsBet = 1;
    BetPerHand = 1;
    HalvoryAudioManager::PlaySelectHands(1);
  }
  SetBet();
  AfterChange(firstPress);
}

void HalvoryWheelBetSystem_New::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
  UpdateLabels();
  // The bonus step is hidden from the label: a bet of 6 with a maximum of 5 still shows 5.
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(std::min(BetPerHand, MaximumBetPerHand));
  SpreadBets(HandsBet, false, -1);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HalvoryWheelBetSystem_New::BetMax() {
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(MaximumBetPerHand);
  RoundServices::Get().PlayBetMaxSound();
  SpreadBets(NumberOfHandsAvailable, false, -1);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HalvoryWheelBetSystem_New::ZeroBets() {
  std::fill(Bets.begin(), Bets.end(), 0);
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  // The dealer is given its own zero for each hand, since clearing the lists here does not reach
  // it.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (int hand = 0; hand < dealer->HandCount(); ++hand) dealer->SetHandBet(hand, 0);
  }
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
}

}  // namespace Poker::HalvoryWheel

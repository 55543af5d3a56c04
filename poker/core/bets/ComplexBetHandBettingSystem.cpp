/*
 * Turns presses of Select Hands, Bet Per Hand and Bet Max into two numbers, HandsBet and
 * BetPerHand, from which the bets of the single hands are spread. Raises depend on the credits,
 * while going back to 1 does not. A fixed bonus, when taken, is charged on top of the hand bets.
 */
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void ComplexBetHandBettingSystem::CollectAllBets() {
  BettingSystem::CollectAllBets();
  // Taken once per collection, not per hand. GetTotalBet adds the same amount under the same
  // condition, which keeps the two equal.
  if (TakesFixedBonus()) Manager::CollectBet(FixedBonusBet);
}

int ComplexBetHandBettingSystem::GetTotalBet() {
  return BettingSystem::GetTotalBet() + (TakesFixedBonus() ? FixedBonusBet : 0);
}

void ComplexBetHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  WireClick(SelectHandsButton, button, &ComplexBetHandBettingSystem::SelectHandsClicked);
}

void ComplexBetHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  WireClick(BetPerHandButton, button, &ComplexBetHandBettingSystem::BetPerHandClicked);
}

void ComplexBetHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(BetMaxButton, button, &ComplexBetHandBettingSystem::BetMaxClicked);
}

void ComplexBetHandBettingSystem::SelectHandsClicked() {
  if (OpenPress()) EndPress(RaiseOrWrap(HandsBet, Manager::GetHandsAvailable(), BetPerHand));
}

// With a maximum of 5, a bonus of 5 and all hands bet, presses step through 1, 2, 3, 4, 5, 10 and
// back to 1. At 1 with fewer hands bet, the press raises HandsBet to the maximum and leaves
// BetPerHand at 1.
void ComplexBetHandBettingSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  const int maximumHands = Manager::GetHandsAvailable();
  const int cash = Manager::GetCash();
  const int total = Manager::GetTotalBet();
  // Read before the branches change BetPerHand, since the end of the press depends on the bet it
  // started from.
  const bool fromOne = BetPerHand == 1;
  bool changed = false;
  if (BetPerHand >= MaximumBetPerHand + BonusBetPerHand) {
    Click();
    BetPerHand = 1;
    changed = true;
  } else if (BetPerHand == 1 && HandsBet < maximumHands) {
    // The first raise spreads one credit over all hands.
    if (cash >= maximumHands) {
      Click();
      HandsBet = maximumHands;
      changed = true;
    }
  } else if (BetPerHand < MaximumBetPerHand) {
    if (cash >= total + HandsBet) {
      Click();
      ++BetPerHand;
      changed = true;
    }
  } else if (cash >= total + HandsBet * BonusBetPerHand) {
    Click();
    BetPerHand = MaximumBetPerHand + BonusBetPerHand;
    changed = true;
  }
  // From a bet of one the cards of the last round stay on the table.
  EndPress(changed, !fromOne);
}

void ComplexBetHandBettingSystem::BetMaxClicked() {
  // The cost is the whole new bet, not the difference from the present one: 3 hands with a maximum
  // of 5 and a bonus of 5 need 30 credits, even with 20 already bet.
  BetMaxPress(Manager::GetHandsAvailable() * (MaximumBetPerHand + BonusBetPerHand), true, [this] { BetMax(); });
}

void ComplexBetHandBettingSystem::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
  UpdateLabels();
  if (Engine::Button* selectHands = SelectHandsButton.Get()) {
    selectHands->interactable = !(HandsBet == Manager::GetHandsAvailable() && BetPerHand > 1);
  }
  // The bets are spread before TestBetButtons goes out, so the panel tests the new bets.
  SpreadBets(HandsBet, false, -1);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

// Makes no credit test of its own; BetMaxPress has done that before calling it. Listeners of
// onBetChanged are told last, when counters, labels and hand bets agree.
void ComplexBetHandBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  SpreadBets(NumberOfHandsAvailable, false, -1);
  onBetChanged.Raise();
}

}  // namespace Poker

/*
 * Decides what a press of Bet One or Bet All Hands costs, checks it against the cash and then
 * changes the bets. The Clicked methods handle the press, its price and its messages, while BetOne
 * and BetAllHands change Bets and BonusBets without checking credits. The two halves must agree: a
 * price worked out in a Clicked method has to match what the raise then adds. BecomeActive ends
 * each path that reaches the full bet and announces the bonus to the rest of the table.
 */
#include "poker/games/astravel/AstravelBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Astravel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
}  // namespace

// The bet already placed still counts against the cash: with 10 credits and a total bet of 8, a
// cost of 2 is covered and 3 is not.
bool AstravelBettingSystem::Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }

int AstravelBettingSystem::AllHandsStepCost() const {
  if (Bets.empty()) return 0;
  const int b = Bets[0];
  const bool onlyHandZero =
      b == 1 && Bets.size() > 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  // An uneven row is levelled up to the first hand: 3, 3, 2, 2 costs 2. An even row below the
  // maximum costs one per hand, so 2, 2, 2 costs 3.
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [b](int bet) { return bet < b; });
  int cost = 0;
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (onlyHandZero) {
      cost += i > 0 ? 1 : 0;
    } else if (someBelow) {
      cost += std::max(0, b - Bets[i]);
    } else if (Bets[i] < MaximumBetPerHand) {
      cost += 1;
    }
  }
  return cost;
}

void AstravelBettingSystem::BecomeActive() {
  // The flag is set before the broadcast, so a listener that reads it during the message already
  // finds the bonus on.
  bBonusBetActive = true;
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  onBetMax.Raise(true);
  PlayMaxBetSound();
}

void AstravelBettingSystem::FirstPress(int creditsNeeded, Raise raise) {
  Click();
  StartFreshBet();
  // Too little cash skips only the raise; the old bet is still cleared, the bets are announced and
  // the press is recorded, so the next press takes the later-press path.
  if (Manager::GetCash() >= creditsNeeded) (this->*raise)();
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void AstravelBettingSystem::RaiseIfCovered(int cost, Raise raise) {
  if (!Covers(cost)) return;
  Click();
  (this->*raise)();
  AnnounceBets();
}

void AstravelBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstPress(1, &AstravelBettingSystem::BetOne);
    } else if (!BonusBets.empty() && BonusBets.back() > 0) {
      Click();
      ZeroBet();
      BetOne();  // a fresh bet of one credit, which the full bet paid for already
      AnnounceBets();
    } else if (LastAtMaximum() && !BonusBetCanBeAppliedSeparately) {
      // Here the bonus goes on all hands together, so the whole amount must be covered: a bonus of
      // 5 on 10 hands costs 50.
      RaiseIfCovered(BonusBetPerHand * NumberOfHandsAvailable, &AstravelBettingSystem::BetAllHands);
    } else {
      // Every hand already bets and the last is below the maximum: this press raises them all.
      const bool raisesAll = !LastAtMaximum() && std::find(Bets.begin(), Bets.end(), 0) == Bets.end();
      // Three prices: the whole step when all hands rise, the bonus for one hand when the last
      // hand is at the maximum, and 1 when the press only fills an empty hand.
      const int cost = raisesAll ? AllHandsStepCost() : LastAtMaximum() ? BonusBetPerHand : 1;
      RaiseIfCovered(cost, &AstravelBettingSystem::BetOne);
    }
  }
  UpdateBetNumbers();
}

void AstravelBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstPress(NumberOfHandsAvailable, &AstravelBettingSystem::BetAllHands);
    } else {
      int cost = NumberOfHandsAvailable;
      if (LastAtMaximum()) {
        // Hands without a bet are left out of the bonus price: with 10 hands, 2 of them empty, and
        // a bonus of 5, the cost is 40.
        const int empty = static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
        cost = BonusBetPerHand * (NumberOfHandsAvailable - empty);
      }
      RaiseIfCovered(cost, &AstravelBettingSystem::BetAllHands);
    }
  }
  UpdateBetNumbers();
}

void AstravelBettingSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    const auto empty = std::find(Bets.begin(), Bets.end(), 0);
    if (empty == Bets.end()) {
      // BetAllHands raises onBetChanged itself, so returning here keeps the event from firing
      // twice.
      BetAllHands();
      return;
    }
    *empty = 1;
    Tell(static_cast<int>(empty - Bets.begin()), 1);
  } else {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
    BecomeActive();
  }
  onBetChanged.Raise();
}

void AstravelBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (BonusBetPerHand > 0 && BonusBets[0] >= BonusBetPerHand) ZeroBet();  // the cycle starts again
  bBonusBetActive = false;
  if (LastAtMaximum()) {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
    BecomeActive();
  } else {
    StepAllHands();
    // The step may itself complete the bet. When there is no bonus amount per hand, reaching the
    // maximum on every hand is enough to switch the bonus on.
    const bool full = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; }) &&
                      (BonusBetPerHand <= 0 ||
                       std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bet) { return bet >= BonusBetPerHand; }));
    if (full) BecomeActive();
  }
  onBetChanged.Raise();
}

}  // namespace Poker::Astravel

/*
 * Turns each Bet One press into the next step of the cycle by looking at hand 0: its bonus first,
 * then whether it stands at the maximum, above zero or at zero. BetOneClicked checks the credits
 * before it raises a running bet; BetOne and BetAllHandsStep change the bets without checking, so
 * their caller has to do it. The bets are written before onBetChanged goes out, because
 * MelquadeBonusManager reads them back when it hears of the change.
 */
#include "poker/games/melquade/MelquadeBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Melquade {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// The cost comes on top of what is already bet: with 15 bet and a step of 3, at least 18 in cash
// is needed.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
}  // namespace

void MelquadeBettingSystem::BetOneClicked() {
  if (!WaitingForDeal() || Bets.empty()) {
    UpdateBetNumbers();
    return;
  }
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  if (!AnyBetButtonPressed) {
    if (StartFreshBet() > 0) BetOne();
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (BonusAt(0) > 0) {
    SetOneBet();
  } else {
    const int hands = static_cast<int>(Bets.size());
    if (BetAt(0) >= MaximumBetPerHand) {
      const bool separately = BonusBetCanBeAppliedSeparately;
      if (!Covers(separately ? BonusBetPerHand : BonusBetPerHand * NumberOfHandsAvailable)) {
        // A refused step returns before the sound; the numbers are still redrawn.
        UpdateBetNumbers();
        return;
      }
      separately ? BetOne() : BetAllHandsStep();
    } else if (BetAt(0) > 0) {
      if (!Covers(hands)) {
        UpdateBetNumbers();
        return;
      }
      BetAllHandsStep();
    } else {
      if (!Covers(1)) {
        UpdateBetNumbers();
        return;
      }
      BetOne();
    }
    AnnounceBets();
  }
  PlaySoundForBet(GetTotalBet());
  UpdateBetNumbers();
}

void MelquadeBettingSystem::SetOneBet() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = i == 0 ? 1 : 0;
    BonusBets[i] = 0;
    Tell(static_cast<int>(i), Bets[i]);
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
  onBetChanged.Raise();
}

void MelquadeBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    RaiseLowestHand();
  } else if (BonusBetCanBeAppliedSeparately) {
    GiveNextBonus(true);
  } else {
    for (int hand = 0; hand <= LastHand(); ++hand) {
      GiveBonus(hand, true);
      BonusBetChanges();
    }
    onBetMax.Raise(true);
  }
  onBetChanged.Raise();
}

void MelquadeBettingSystem::BetAllHandsStep() {
  if (Bets.empty()) return;
  bool complete = false;
  if (LastAtMaximum()) {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
    complete = true;
  } else {
    // From 1, 0, 0 the step gives 1, 1, 1 by leaving hand 0 alone; from 1, 1, 1 it gives 2, 2, 2.
    // The empty check above is what makes begin() + 1 valid.
    const bool onlyFirst = BetAt(0) == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
    for (int hand = onlyFirst ? 1 : 0; hand <= LastHand(); ++hand) {
      int& bet = Bets[static_cast<size_t>(hand)];
      if (onlyFirst) {
        bet = 1;
      } else if (bet < MaximumBetPerHand) {
        ++bet;
      } else {
        // A hand already at the maximum is passed over, and no change is told for it.
        continue;
      }
      Tell(hand, bet + BonusAt(hand));
    }
    complete = IsFull();
  }
  if (complete) {
    onBetMax.Raise(true);
    BonusBetChanges();
  }
  onBetChanged.Raise();
}

}  // namespace Poker::Melquade

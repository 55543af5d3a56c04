#include "poker/games/gastrel/SuperGastrelBetSystem.h"

#include <algorithm>

#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::SuperGastrel {

namespace {
using Manager = GameStateManagerBehaviour;
}

void SuperGastrelBetSystem::PlayBetOnePressSound() { Click(); }

void SuperGastrelBetSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstBetOnePress();
    } else if (!Bets.empty() && BonusAt(LastHand()) > 0) {
      // The full bet is placed: the press starts over at one credit, which the full bet paid for already.
      ZeroBet();
      BetOne();
      Click();
      AnnounceBets();
    } else if (!Bets.empty()) {
      NextBetOnePress();
    }
  }
  UpdateBetNumbers();
}

void SuperGastrelBetSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    const int hand = FirstLowestHand();
    if (hand >= 0 && BetAt(hand) <= 0) {
      const size_t h = static_cast<size_t>(hand);
      Bets[h] = std::min(Bets[h] + 1, MaximumBetPerHand);
      Tell(hand, Bets[h]);
    } else {
      BetAllHands();
      return;
    }
  } else {
    // Every missing bonus first, then one request for the deal: each hand carries its bonus when the deal starts.
    const bool placed = std::find(BonusBets.begin(), BonusBets.end(), 0) != BonusBets.end();
    GiveMissingBonuses();
    if (placed) {
      bBonusBetActive = true;
      AutomaticallyDeal();
    }
  }
  onBetChanged.Raise();
}

void SuperGastrelBetSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (BonusBetPerHand > 0 && BonusAt(0) == BonusBetPerHand) ZeroBet();  // the full bet starts over
  AllHandsStep(true);
}

}  // namespace Poker::SuperGastrel

/*
 * Turns the three bet buttons into changes of HandsBet and BetPerHand, which Apply then sets and
 * announces. The hand and credit steps first check that the cash covers the whole new total, not
 * just the increase. A press that OpenPress rejects ends at once.
 */
#include "poker/games/skarnet/SkarnetBettingSystem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Skarnet {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

void SkarnetBettingSystem::Apply() {
  SetBet();
  AnnounceBets();
}

void SkarnetBettingSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  const int maximumHands = Manager::GetHandsAvailable();
  const int cash = Manager::GetCash();
  const int total = Manager::GetTotalBet();
  const int full = MaximumBetPerHand + BonusBetPerHand;
  bool keepCards = false;
  if (BetPerHand < full) {
    if (BetPerHand == 1) {
      // The first step costs one credit a hand, so ten hands need 10 in cash; the next raises all
      // ten to two credits and needs 20.
      if (HandsBet < maximumHands && cash >= maximumHands) {
        HandsBet = maximumHands;
        Apply();
      } else if (HandsBet >= maximumHands && cash >= HandsBet + total) {
        ++BetPerHand;
        Apply();
      }
      // From one credit the last round's cards stay on the table.
      FirstPress(false, true);
      keepCards = true;
    } else if (BetPerHand < MaximumBetPerHand) {
      if (cash >= HandsBet + total) {
        ++BetPerHand;
        Apply();
      }
    } else if (cash >= total + HandsBet * BonusBetPerHand) {
      // From the maximum the bet jumps by the whole bonus at once, so no stake between the two can
      // be chosen here.
      BetPerHand = full;
      Apply();
    }
  } else {
    HandsBet = 1;
    BetPerHand = 1;
    Apply();
  }
  if (!keepCards) FirstPress(true, true);
  onBetChanged.Raise();
}

void SkarnetBettingSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  const int maximumHands = Manager::GetHandsAvailable();
  if (HandsBet < maximumHands) {
    // One more hand costs one more BetPerHand: three hands at 5 total 15, so a fourth needs 20.
    if (Manager::GetCash() >= BetPerHand + Manager::GetTotalBet()) {
      ++HandsBet;
      Apply();
    }
  } else {
    HandsBet = 1;
    Apply();
  }
  FirstPress(true, true);
}

void SkarnetBettingSystem::BetMaxClicked() {
  BetMaxPress(Manager::GetHandsAvailable() * (MaximumBetPerHand + BonusBetPerHand), true, [this] { BetMax(); });
}

}  // namespace Poker::Skarnet

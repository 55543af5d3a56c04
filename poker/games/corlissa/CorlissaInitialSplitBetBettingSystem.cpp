/*
 * Adds staged bets and their sounds to the split bet model. Each button handler first notes
 * whether Bet One was pressed, then lets the base handle the press. BetAllHands either steps the
 * bets, completes them or starts a full bet over, and the note decides how many hands take part in
 * that new start.
 */
#include "poker/games/corlissa/CorlissaInitialSplitBetBettingSystem.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/corlissa/CorlissaAudioManagerBehaviour.h"

namespace Poker::Corlissa {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}

CorlissaInitialSplitBetBettingSystem* CorlissaInitialSplitBetBettingSystem::GetInstance() {
  return dynamic_cast<CorlissaInitialSplitBetBettingSystem*>(BettingSystem::GetInstance());
}

void CorlissaInitialSplitBetBettingSystem::BetOneClicked() {
  lastBetPressedWasOne = true;
  InitialSplitBetBettingSystem::BetOneClicked();
}

void CorlissaInitialSplitBetBettingSystem::BetAllHandsClicked() {
  lastBetPressedWasOne = false;
  InitialSplitBetBettingSystem::BetAllHandsClicked();
}

void CorlissaInitialSplitBetBettingSystem::BetMaxClicked() {
  lastBetPressedWasOne = false;
  InitialSplitBetBettingSystem::BetMaxClicked();
}

// With a maximum of 10, bets 1 to 5 are silent, 6 to 9 play clips 0 to 3, and 10 plays the bet-max
// sound.
void CorlissaInitialSplitBetBettingSystem::OnBetClicked() {
  const int b = BetAt(0);
  const int m = MaximumBetPerHand;
  if (b <= m / 2) return;
  if (b < m) {
    CorlissaAudioManagerBehaviour::PlayBetAllClip(b - m / 2 - 1);
  } else {
    RoundServices::Get().PlayBetMaxSound();
  }
}

void CorlissaInitialSplitBetBettingSystem::Complete() {
  Common::Core::PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  bBonusBetActive = true;
  if (betOneAutoDeals) AutomaticallyDeal();
  OnBetClicked();
}

void CorlissaInitialSplitBetBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    // A full bet that already has its bonus, with no automatic deal, starts over: one BetOne after
    // a Bet One press, otherwise one per hand, so three for three hands.
    if (BonusBets.back() == BonusBetPerHand && !betOneAutoDeals) {
      ZeroBet();
      const int presses = lastBetPressedWasOne ? 1 : static_cast<int>(Bets.size());
      for (int k = 0; k < presses; ++k) BetOne();
      return;
    }
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
    Complete();
  } else {
    StepAllHands();
    if (IsFull()) {
      Complete();
    } else {
      OnBetClicked();
    }
  }
  onBetChanged.Raise();
}

}  // namespace Poker::Corlissa

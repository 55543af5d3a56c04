#pragma once
// HobrennBettingSystem: the rack game's hands-and-bet model. The game starts at one hand of one credit. Select
// Hands adds one hand (back to one hand of one credit from all hands); Select Hands 10 jumps to the next ten
// (on a 25-hand table 20 goes back to 10, elsewhere the top wraps to one hand); Bet Per Hand climbs 1 .. the
// maximum, then bets every hand at the maximum plus the bonus at once (no deal), then back to 1. Bet Max bets
// every hand at the top and deals. A bet above the maximum is carried as the maximum plus the bonus on each
// playing hand, and the hands show the maximum. Each step speaks its own clip (HobrennAudioManager).
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Poker::Hobrenn {

class HobrennBettingSystem : public BasicBetHandBettingSystem {
 public:
  // ---- overrides, in slot order
  void SetNumberOfHandsAvailable(int count) override { SizeBets(count, 1); }
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void BetMaxClicked() override;
  void SetBet() override;
  void BetMax() override;

  // A press of this button runs SelectHands10Clicked.
  void SelectHands10ButtonAnnounced(Engine::Button* button);
  void SelectHands10Clicked();

 private:
  // Bet Max and Bet Per Hand at the top: every hand at the top bet when the credits cover it.
  bool BetEveryHand();
};

}  // namespace Poker::Hobrenn

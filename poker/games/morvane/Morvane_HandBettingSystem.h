#pragma once
// Morvane_HandBettingSystem: the bet model of the many-hand games: hands played x bet per hand, one common bet on
// every played hand. A scene starts at one hand of one coin. Select Hands climbs 1..all hands (each step when the
// credits cover one more hand) and wraps to 1; Bet Per Hand climbs 1..M and then jumps to M + the bonus coins at
// once, and wraps to 1; Bet Max bets every hand at the top and deals. Each step plays its own bet or hands clip.
// A bet above M is carried as M plus the bonus coins on every played hand; hands past the played ones carry 0.
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Games::Poker::Morvane {

class Morvane_HandBettingSystem : public ::Poker::BasicBetHandBettingSystem {
 public:
  void SetNumberOfHandsAvailable(int count) override { SizeBets(count, 1); }
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void BetMaxClicked() override;
  void SetBet() override;

 protected:
  // The bet on every hand (and the bonus flag and messages); the shared first half of every SetBet.
  void WriteBets();
  // The start of a Select Hands or Bet Per Hand press: the held marks and the advice light go.
  static void BeforePress();
  // The end of a Select Hands or Bet Per Hand press: the first press of the round hides the last one, and the
  // advice light comes on at the full bet.
  void AfterPress();
  // The bet-per-hand clip of the step from the maximum to the maximum plus the bonus coins: plain, the clip after
  // the top one (it marks the bonus).
  virtual int BonusStepClip() const { return MaximumBetPerHand + 2 * BonusBetPerHand; }
};

}  // namespace Games::Poker::Morvane

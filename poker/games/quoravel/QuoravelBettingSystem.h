#pragma once
// QuoravelBettingSystem: the streak-box game's split bet, grown in three phases: empty hands get one credit each,
// one hand at a time (Bet One); then all hands rise together; at the maximum per hand the bonus bet follows, hand by
// hand or for all at once as the scene says, and arms the streak boxes. A press after a complete bonus bet starts
// the bet over (Bet One at one credit on hand 0, Bet All Hands at one credit a hand).
//
// The bonus-bet flag is on after Bet All Hands reached the bonus and after every automatic or Bet Max deal; every
// BetOne and BetAllHands first turns it off. Every press checks the credits for what it adds first and otherwise
// only refreshes the bet numbers; a Bet One press that raises every hand at once checks for all it adds.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Quoravel {

class QuoravelBettingSystem : public SplitBetBettingSystem {
 public:
  void OnAutoDeal(float ignored) override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

 private:
  // What the next Bet One press after the first adds to the bet.
  int NextBetOneCost() const;
  int HandsWithoutBet() const;
};

}  // namespace Poker::Quoravel

#pragma once
// AstravelBettingSystem: the split bet of the travelling multipliers. Bet One and Bet All Hands climb to the
// maximum on every hand, then add the bonus bet on every hand (which switches the multipliers on, with the
// bet-max sound), then start again from one credit; neither deals by itself (Bet Max does). Every press plays the
// plain click, and a press whose step the credits do not cover changes nothing. A Bet One press that raises every
// hand at once is checked for what it adds to all of them.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Astravel {

class AstravelBettingSystem : public InitialSplitBetBettingSystem {
 public:
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetOne() override;
  void BetAllHands() override;

 private:
  using Raise = void (AstravelBettingSystem::*)();
  // The round's first press: the old bet thrown away, then the raise when the credits reach creditsNeeded.
  void FirstPress(int creditsNeeded, Raise raise);
  // A later press: the raise, with its click, only when the credits cover what it adds.
  void RaiseIfCovered(int cost, Raise raise);
  // The credits a Bet All Hands step below the maximum adds to the bet.
  int AllHandsStepCost() const;
  void BecomeActive();
  static bool Covers(int cost);
};

}  // namespace Poker::Astravel

#pragma once
// RuddevalBettingSystem: the split bet (one bet per base hand, a bonus bet per hand) where Bet One climbs through
// one coin per hand and all hands to the bonus bet, then wraps back to one coin; it never deals by itself. A bonus
// hand (an index beyond the base hands) is answered as a maximum-bet hand with the bonus bet, which is how the
// bonus hands are paid. Bet All Hands and Bet Max keep the plain split bet's steps.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Ruddeval {

class RuddevalBettingSystem : public BonusHandsBetAtMaximum<SplitBetBettingSystem> {
 public:
  void BetOneClicked() override;
  void BetOne() override;
  // Bet One's step on all hands: the plain one without the automatic deal (the buttons keep BetAllHands).
  virtual void BetOneAllHands();
  virtual void SetOneBet();
};

}  // namespace Poker::Ruddeval

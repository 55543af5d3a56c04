#pragma once
// MelquadeBettingSystem: the split bet with the multiplier-offer game's Bet One cycle. With three hands: 1 on
// hand 0; 1 on every hand; one more on every hand per press up to the maximum; then the bonus bet (on hand 0
// alone when bonus bets apply hand by hand, else on every hand); then back to 1 on hand 0. A step the credits do
// not cover changes nothing and sounds nothing. Bet One never deals by itself; Bet All Hands and Bet Max are the
// split bet's own, with its automatic deal.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Melquade {

class MelquadeBettingSystem : public SplitBetBettingSystem {
 public:
  void BetOneClicked() override;
  void BetOne() override;
  // This game's own raise of all hands, for Bet One's cycle only.
  void BetAllHandsStep();
  void SetOneBet();
};

}  // namespace Poker::Melquade

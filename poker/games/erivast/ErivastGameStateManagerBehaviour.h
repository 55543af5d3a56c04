#pragma once
// ErivastGameStateManagerBehaviour: the engine's state machine with the bonus hands' pay: a bonus hand is paid at
// stake 6, above the 5 of a full bet, so the pay rule gives it the maximum-bet pays (from the bonus rows when the
// paytable has a bonus family). It never adds credits: the round's total does, at the roll-up's end.
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Erivast {

class ErivastGameStateManagerBehaviour : public GameStateManagerBehaviour {
 public:
  static constexpr int kBonusHandStake = 6;
  // 0 without an active paytable.
  static int CollectBonusWinnings(HandResultType result, int bet);
};

}  // namespace Poker::Erivast

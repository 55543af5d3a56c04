#pragma once
// SkarnetCustomPaytable: every paytable of the random-jokers game. It carries the weights of winning 0, 1, 2 or 3
// jokers on a deal with the bonus bet, and pays every stake at or above the maximum bet per hand by the
// maximum-bet rule whatever its strict-test setting and the rows' bonus-bet-only marks, so the maximum bet and the
// maximum bet with the bonus (whose stake is above the maximum) pay alike.
#include <cstdint>
#include <vector>

#include "poker/core/paytables/CustomPaytable.h"

namespace Poker::Skarnet {

class SkarnetCustomPaytable : public CustomPaytable {
 public:
  // ---- set in the scene: entry k is the weight of winning k jokers
  std::vector<int32_t> wildWeights;

  int CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod,
                   HandResultType eval) const override;
};

}  // namespace Poker::Skarnet

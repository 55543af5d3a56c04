#pragma once
// VornicWheelPaytable: a paytable of the multiplier wheel game. Its pay rule: a stake below the maximum pays
// stake x the row's pay; a stake at or above the maximum pays as five credits do (the bonus coins buy the wheel
// and the next-hand multipliers, not higher pays), except that a row's flat maximum-bet amount is paid as it
// stands when the stake is the full bet with bonus, or when the row does not reserve it for the bonus bet. The
// pay modifier multiplies in single precision, halves rounded to the even neighbour.
//
// A paytable may carry its own wheel weights (11, in the dealer's Awards order) in place of the built-in table.
#include <cstdint>
#include <vector>

#include "poker/core/paytables/CustomPaytable.h"

namespace Poker::VornicWheel {

class VornicWheelPaytable : public CustomPaytable {
 public:
  std::vector<int32_t> WheelWeightOverride;  // set in the scene; empty: the built-in weights

  int CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod, HandResultType eval) const override;
  // The stake is the maximum bet per hand with the bonus bet.
  static bool IsBonusBet(int stake);
};

}  // namespace Poker::VornicWheel

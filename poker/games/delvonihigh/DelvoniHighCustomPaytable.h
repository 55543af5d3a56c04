#pragma once
// DelvoniHighCustomPaytable: the paytable of the sticky trigger-card game. It always takes the strict maximum-bet
// test of the pay rule (Paytable.h): a row's flat maximum-bet amount needs a stake above the maximum, or the
// maximum itself when the row does not keep that amount for the bonus bet. Pays round halves to even.
#include "poker/core/paytables/CustomPaytable.h"

namespace Poker::DelvoniHigh {

class DelvoniHighCustomPaytable : public CustomPaytable {
 public:
  int CalcWinnings(const std::vector<PaytableValue>& values, int stake, float payMod,
                   HandResultType result) const override;
};

}  // namespace Poker::DelvoniHigh

#pragma once
// BrondelInfo: the four-of-a-kind side-check report of one evaluation, broadcast on the app-wide bus
// (BrondelEvaluationComplete) after every evaluation. The two positions (0..4, -1 for none) are those of the side
// cards that completed a three of a kind; read them only when IsBrondel is true, since a report may carry the
// positions of an earlier side check.
#include "foundation/MessageArgument.h"

namespace Poker {

struct BrondelInfo {
  BrondelInfo() = default;
  BrondelInfo(int iHand, bool bBrondel, int iCard1, int iCard2)
      : iHandIndex(iHand), IsBrondel(bBrondel), BrondelCard1(iCard1), BrondelCard2(iCard2) {}

  bool operator==(const BrondelInfo&) const = default;

  int iHandIndex = 0;
  bool IsBrondel = false;
  int BrondelCard1 = -1;
  int BrondelCard2 = -1;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::BrondelInfo> {
  using type = Poker::BrondelInfo;
};
}  // namespace Common::Core

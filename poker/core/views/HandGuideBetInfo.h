#pragma once
// HandGuideBetInfo: the bets the hand guides show pays for (Bets) and the bets they price them at (CalculateBets),
// one or two values each: the lowest and the highest bet of the hands.
#include <vector>

#include "foundation/MessageArgument.h"

namespace Poker {

struct HandGuideBetInfo {
  std::vector<int> Bets;
  std::vector<int> CalculateBets;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::HandGuideBetInfo> {
  using type = Poker::HandGuideBetInfo;
};
}  // namespace Common::Core

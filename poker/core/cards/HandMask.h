#pragma once
// HandMask: which cards of one pay line made its win, for the reel-style displays (sent with SpinHandAnalyze).
#include <array>

#include "foundation/MessageArgument.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

struct HandMask {
  HandMask() = default;
  HandMask(int hand, int line, int winnings, HandResultType r, std::array<bool, 5> cards)
      : iHandIndex(hand), iLine(line), iWinnings(winnings), result(r), Cards(cards) {}
  int iHandIndex = 0;
  int iLine = 0;
  int iWinnings = 0;  // the line's win in credits
  HandResultType result = HandResultType::Nothing;
  std::array<bool, 5> Cards{};  // true for each card of the line that makes the result
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::HandMask> {
  using type = Poker::HandMask;
};
}  // namespace Common::Core

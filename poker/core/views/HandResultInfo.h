#pragma once
// HandResultInfo and BetInfo: the two small records the hand views send on the app-wide bus (SelectWinIndicator,
// PerHandBetSet).
#include "foundation/MessageArgument.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

struct HandResultInfo {
  HandResultInfo() = default;
  HandResultInfo(HandResultType result, int handIndex) : Result(result), HandIndex(handIndex) {}
  HandResultType Result = HandResultType::Nothing;
  int HandIndex = 0;
};

struct BetInfo {
  BetInfo() = default;
  BetInfo(int hand, int bet) : iHand(hand), iBet(bet) {}
  int iHand = 0;
  int iBet = 0;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::HandResultInfo> {
  using type = Poker::HandResultInfo;
};
template <>
struct MessageArgumentType<MessageArgument::BetInfo> {
  using type = Poker::BetInfo;
};
}  // namespace Common::Core

#pragma once
// HalvoryCardMultiply: what a multiplier reveal needs to know: the multiplier and the dealt card position it is
// revealed on. The argument of HalvoryTriggerMultiplier (and of the doubled game's trigger).
#include <cstdint>

#include "foundation/MessageArgument.h"

namespace Games::Poker::Halvory {

struct HalvoryCardMultiply {
  int32_t multiply = 1;  // 2 or more when a reveal runs
  int32_t card = 0;      // position 0..4 of the dealt hand
};

}  // namespace Games::Poker::Halvory

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::HalvoryCardMultiply> {
  using type = ::Games::Poker::Halvory::HalvoryCardMultiply;
};
}  // namespace Common::Core

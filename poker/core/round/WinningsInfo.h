#pragma once
// WinningsInfo: the count-up order sent with RollUpWinnings: Win credits over Duration seconds.
#include "foundation/MessageArgument.h"

namespace Poker {

struct WinningsInfo {
  WinningsInfo() = default;
  WinningsInfo(int win, float duration) : Win(win), Duration(duration) {}
  int Win = 0;
  float Duration = 0;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::WinningsInfo> {
  using type = Poker::WinningsInfo;
};
}  // namespace Common::Core

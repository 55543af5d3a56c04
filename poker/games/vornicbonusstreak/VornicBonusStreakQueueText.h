#pragma once
// VornicBonusStreakQueueText: a hand's streak queue as the device stores it, "/" and the value of positions 1..5
// ("/4/8/1/1/1"); position 0 is the multiplier the hand plays now and is never stored.
//
// The store is outside input (another program or a damaged disk may have changed it), so reading never fails:
// part i lands at position i, a part that is no whole number or a value outside kFirstValue..kHighest is no
// multiplier (1), and parts past the sixth are ignored. Kept apart from the listener so that the fuzz target
// reads stored text through exactly this code.
#include <array>
#include <string>
#include <string_view>

namespace Poker::VornicBonusStreak {

class VornicBonusStreakQueueText {
 public:
  static constexpr int kLength = 6;
  static constexpr int kFirstValue = 2;
  static constexpr int kHighest = 12;
  using Queue = std::array<int, kLength>;

  static std::string Write(const Queue& queue);
  static Queue Read(std::string_view text);
};

}  // namespace Poker::VornicBonusStreak

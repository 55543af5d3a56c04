#pragma once
// CreditMath: credit arithmetic that stops at the int limits instead of wrapping. Balances can stand anywhere in
// the int range (the server's figure is taken unclipped, a store may hold what an older build wrote), so a sum,
// a bet taken or a roll-up's step is done wide and saturated, and a real number becomes credits only after it
// is clamped (casting an out-of-range float to int is undefined, and a roll-up towards 2,147,483,647 gets there).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Poker {

class CreditMath {
 public:
  static constexpr int64_t kMost = std::numeric_limits<int>::max();
  static constexpr int64_t kLeast = std::numeric_limits<int>::min();

  static constexpr int Saturate(int64_t credits) { return static_cast<int>(std::clamp(credits, kLeast, kMost)); }
  static constexpr int Add(int credits, int64_t amount) { return Saturate(int64_t{credits} + amount); }
  // Truncated toward zero, as a cast would, then clamped; NaN counts as 0.
  static int FromReal(double credits) {
    if (std::isnan(credits)) return 0;
    return static_cast<int>(std::clamp(std::trunc(credits), static_cast<double>(kLeast), static_cast<double>(kMost)));
  }
};

}  // namespace Poker

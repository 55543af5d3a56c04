#pragma once
// KenoCredits: the arithmetic of a keno balance. A balance lies within 0 .. the int limit; a sum that would leave
// that range stops at its edge instead of wrapping, and a meter value computed in floating point (the roll-up's
// tween) is brought back into the range before it becomes an int, since a cast of an out-of-range float is
// undefined.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Keno {

inline constexpr int kCreditLimit = std::numeric_limits<int>::max();

constexpr int SaturatedCredits(int64_t credits) {
  return static_cast<int>(std::clamp<int64_t>(credits, 0, kCreditLimit));
}

// Rounded half to even, as the meters round, then held within the range.
inline int CreditsFromMeter(double value) {
  if (!(value > 0)) return 0;  // NaN too
  const double rounded = std::nearbyint(value);
  return rounded >= static_cast<double>(kCreditLimit) ? kCreditLimit : static_cast<int>(rounded);
}

}  // namespace Keno

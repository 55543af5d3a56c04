#include "engine/net/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ReconnectBackoff::ReconnectBackoff(double initialSeconds, double maximumSeconds, double randomization)
    : initial_(std::max(0.0, initialSeconds)),
      maximum_(std::max(initial_, maximumSeconds)),
      randomization_(std::clamp(randomization, 0.0, 1.0)) {}

double ReconnectBackoff::Next(double r) {
  // 2^n overflows nothing here: past 60 doublings every delay is the maximum anyway.
  const double base = std::min(maximum_, initial_ * std::exp2(std::min(attempts_, 60)));
  ++attempts_;
  const double spread = base * (1 + randomization_ * (2 * std::clamp(r, 0.0, 1.0) - 1));
  return std::clamp(spread, 0.0, maximum_);
}

}  // namespace Engine

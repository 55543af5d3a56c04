#pragma once
// The one shared random generator of the app (xorshift128, like the engine the app was written for): dealing,
// shuffles, weighted picks and every random feature draw from it, so a test seeds it once and the whole round
// repeats. Main thread only.
#include <cstdint>

namespace Engine {

class Random {
 public:
  struct State {
    uint32_t x, y, z, w;
  };

  // Reseeds; the same seed always gives the same sequence.
  static void InitState(int32_t seed);
  static State GetState();
  static void SetState(const State& state);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float value();
  // The next raw 32 bits.
  static uint32_t NextUInt();
};

}  // namespace Engine

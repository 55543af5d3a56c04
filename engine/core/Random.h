#pragma once
// The one shared random generator of the app (xorshift128, like the engine the app was written for): dealing,
// shuffles, weighted picks and every random feature draw from it, so a test seeds it once and the whole round
// repeats. Main thread only.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Engine {

class Random {
 public:
  struct State {
    uint32_t x, y, z, w;
  };

  // Reseeds; the same seed always gives the same sequence. Seeds that lie close (1, 2, 3 ...) start on related
  // sequences here, which tests that pin a seed's draws rely on staying as they are.
  static void InitState(int32_t seed);
  // Reseeds from the seed spread through a mixing step first, so that close seeds start unrelated sequences: the
  // seeding for a seed a person chooses (`--seed`), where the next seed must be as good as a fresh one.
  static void InitStateSpread(int32_t seed);
  static State GetState();
  static void SetState(const State& state);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: unbiased for every span, one multiplication in the common case.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(m) < span) m = Reject(m, span);
    return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
  }
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float value();
  // The next raw 32 bits. Inline, as Range is: a hundred packs' shuffles draw thousands of numbers a round, and
  // a call cost more than the xorshift itself.
  static uint32_t NextUInt() {
    if ((current_.x | current_.y | current_.z | current_.w) == 0) SeedFromClock();
    return Step(current_);
  }

  // Fisher-Yates from the back: position i (count - 1 down to 1) swaps with Range(0, i + 1). The same numbers
  // and the same order as that loop written out, with the generator's state kept in registers for the walk.
  template <class T>
  static void Shuffle(T* items, size_t count) {
    if (count < 2) return;
    if ((current_.x | current_.y | current_.z | current_.w) == 0) SeedFromClock();
    State s = current_;  // a state that is not all zero never becomes all zero
    for (size_t i = count - 1; i >= 1; --i) {
      const uint32_t span = static_cast<uint32_t>(i + 1);
      uint64_t m = static_cast<uint64_t>(Step(s)) * span;
      if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(Step(s)) * span;
      }
      std::swap(items[i], items[static_cast<size_t>(m >> 32)]);
    }
    current_ = s;
  }

 private:
  // One xorshift128 step.
  static uint32_t Step(State& s) {
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
  }
  // The all-zero state would repeat zero forever; it is what a process starts with before any seed.
  static void SeedFromClock();
  // The rare rejection step of Range: draws again while the low word falls in the biased zone.
  static uint64_t Reject(uint64_t m, uint32_t span);

  static inline State current_{};
};

}  // namespace Engine

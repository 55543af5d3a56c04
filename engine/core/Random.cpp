#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
Random::State state;

Random::State StateFromSeed(int32_t seed) {
  // The usual xorshift128 seeding: a linear congruential walk from the seed fills the four words.
  Random::State s;
  s.x = static_cast<uint32_t>(seed);
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;  // the all-zero state would repeat zero forever
  return s;
}

int32_t ClockSeed() {
  return static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

const bool registered = Statics::Register([] { state = StateFromSeed(ClockSeed()); });
}  // namespace

void Random::InitState(int32_t seed) { state = StateFromSeed(seed); }
Random::State Random::GetState() { return state; }
void Random::SetState(const State& s) { state = s; }

uint32_t Random::NextUInt() {
  if ((state.x | state.y | state.z | state.w) == 0) state = StateFromSeed(ClockSeed());
  uint32_t t = state.x ^ (state.x << 11);
  state.x = state.y;
  state.y = state.z;
  state.z = state.w;
  state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
  return state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Lemire's multiply-and-reject: unbiased for every span, one multiplication in the common case.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable, as the range is inclusive.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace Engine

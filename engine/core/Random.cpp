#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Statics.h"

namespace Engine {

namespace {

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

// SplitMix64 (Steele, Lea and Flood): each output runs a Weyl step through a finaliser in which every input bit
// reaches every output bit, so seeds that differ in one bit give words that differ in about half.
uint64_t SplitMix64(uint64_t& walk) {
  uint64_t z = (walk += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Random::State SpreadStateFromSeed(int32_t seed) {
  uint64_t walk = static_cast<uint32_t>(seed);
  const uint64_t a = SplitMix64(walk), b = SplitMix64(walk);
  Random::State s{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                  static_cast<uint32_t>(b >> 32)};
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
  return s;
}

int32_t ClockSeed() {
  return static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

const bool registered = Statics::Register([] { Random::SetState(StateFromSeed(ClockSeed())); });
}  // namespace

void Random::InitState(int32_t seed) { current_ = StateFromSeed(seed); }
void Random::InitStateSpread(int32_t seed) { current_ = SpreadStateFromSeed(seed); }
Random::State Random::GetState() { return current_; }
void Random::SetState(const State& s) { current_ = s; }

void Random::SeedFromClock() { current_ = StateFromSeed(ClockSeed()); }

uint64_t Random::Reject(uint64_t m, uint32_t span) {
  const uint32_t threshold = (0u - span) % span;
  while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextUInt()) * span;
  return m;
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable, as the range is inclusive.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace Engine

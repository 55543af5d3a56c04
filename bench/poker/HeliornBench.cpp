// Heliorn Poker's feature: the check of a family's fifth-card map as it arrives (goal: under 20 ms) and the
// choice of a feature round's hand, three candidates completed from the map and weighed by expected value (goal:
// under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "tests/poker/games/HeliornMaps.h"

namespace {

using Poker::Heliorn::HeliornBonusBehaviour;

// The tests' stand-in map: any full map costs the same to check and to read.
std::vector<uint8_t> Map() { return HeliornTesting::LowestOutsideMap(); }

void BM_HeliornMapValidation(benchmark::State& state) {
  const std::vector<uint8_t> map = Map();
  for (auto _ : state) benchmark::DoNotOptimize(HeliornBonusBehaviour::ValidByteMap(map));
}
BENCHMARK(BM_HeliornMapValidation)->Unit(benchmark::kMillisecond);

void BM_HeliornHandChoice(benchmark::State& state) {
  HeliornBonusBehaviour feature;
  feature.SetCachedByteMap(std::make_shared<const std::vector<uint8_t>>(Map()));
  for (auto _ : state) benchmark::DoNotOptimize(feature.GetDealCards());
}
BENCHMARK(BM_HeliornHandChoice)->Unit(benchmark::kMicrosecond);

}  // namespace

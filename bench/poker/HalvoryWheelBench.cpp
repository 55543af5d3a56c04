// HalvoryWheel Poker's feature draw: the cost of one deal's roll, and over many rolls how often a multiplier and
// a wheel spin come up and what they average, against the see-pays text's statistics (3 hands, wheel table 1:
// 1 in 10.51, x4.64; 1 in 52, 515.06 credits).
#include <benchmark/benchmark.h>

#include "engine/testing/Harness.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"

namespace {

using Poker::HalvoryWheel::HalvoryWheelBonusLogic;

void BM_RollOneDeal(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HalvoryWheelBonusLogic::SetTables(3, 1);
  for (auto _ : state) {
    HalvoryWheelBonusLogic::OnGameStart();
    HalvoryWheelBonusLogic::RollForHalvory();
    benchmark::DoNotOptimize(HalvoryWheelBonusLogic::Multiplier());
  }
}
BENCHMARK(BM_RollOneDeal);

void BM_FeatureFrequencies(benchmark::State& state) {
  Engine::Testing::Harness engine;
  HalvoryWheelBonusLogic::SetTables(3, 1);
  constexpr int kDeals = 1000000;
  for (auto _ : state) {
    double multiplied = 0, multiplierSum = 0, wheels = 0, wheelSum = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
      HalvoryWheelBonusLogic::OnGameStart();
      HalvoryWheelBonusLogic::RollForHalvory();
      if (HalvoryWheelBonusLogic::Multiplier() > 1) {
        ++multiplied;
        multiplierSum += HalvoryWheelBonusLogic::Multiplier();
      }
      if (HalvoryWheelBonusLogic::WheelWin() > 0) {
        ++wheels;
        wheelSum += HalvoryWheelBonusLogic::WheelWin();
      }
    }
    state.counters["multiplier_one_in"] = kDeals / multiplied;
    state.counters["multiplier_average"] = multiplierSum / multiplied;
    state.counters["wheel_one_in"] = kDeals / wheels;
    state.counters["wheel_average"] = wheelSum / wheels;
  }
}
BENCHMARK(BM_FeatureFrequencies)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

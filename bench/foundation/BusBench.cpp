// A broadcast on each bus to eight listeners (a busy message of the round, heard by the play screen, the hand
// views and the side displays): its time, and the allocations it makes, reported as allocs_per_broadcast (0).
#include <benchmark/benchmark.h>

#include <array>

#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "tests/foundation/support/AllocationCounter.h"

using namespace Common::Core;

namespace {

struct Meter {
  int credits = 0;
  void OnCredits(int amount) { credits += amount; }
};

template <class BusTraits, class BusKey>
void BroadcastToEightListeners(benchmark::State& state, BusKey type) {
  Engine::Testing::Harness engine;
  using Ints = Bus<BusTraits, int>;
  std::array<Meter, 8> meters{};
  for (Meter& meter : meters) Ints::AddListener(type, {&meter, &Meter::OnCredits});
  Ints::Broadcast(type, 1);

  const size_t before = AllocationCounter::Count();
  for (auto _ : state) {
    Ints::Broadcast(type, 1);
    benchmark::DoNotOptimize(meters);
  }
  const size_t allocations = AllocationCounter::Count() - before;
  state.counters["allocs_per_broadcast"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations));
  state.SetItemsProcessed(state.iterations() * 8);
}

void BM_InGameBroadcastToEightListeners(benchmark::State& state) {
  BroadcastToEightListeners<MessengerBus>(state, MessengerMessageType::SetCash);
}
BENCHMARK(BM_InGameBroadcastToEightListeners);

void BM_AppWideBroadcastToEightListeners(benchmark::State& state) {
  BroadcastToEightListeners<PublicMessengerBus>(state, PublicMessengerMessageType::HandActivated);
}
BENCHMARK(BM_AppWideBroadcastToEightListeners);

// Adding and removing copy the list; this is the price of the allocation-free broadcast.
void BM_AddAndRemoveAmongEightListeners(benchmark::State& state) {
  Engine::Testing::Harness engine;
  std::array<Meter, 9> meters{};
  const auto type = MessengerMessageType::SetCash;
  for (int i = 0; i < 8; ++i) Messenger<int>::AddListener(type, {&meters[static_cast<size_t>(i)], &Meter::OnCredits});
  for (auto _ : state) {
    Messenger<int>::AddListener(type, {&meters[8], &Meter::OnCredits});
    Messenger<int>::RemoveListener(type, {&meters[8], &Meter::OnCredits});
  }
}
BENCHMARK(BM_AddAndRemoveAmongEightListeners);

}  // namespace

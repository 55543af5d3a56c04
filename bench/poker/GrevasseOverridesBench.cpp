// The card-turn override tables: reading a table of 100,000 entries (the text is made outside the timing) and
// looking hands up in it. The goal: a load under 150 ms, and no allocation in a lookup (the "allocs" counter
// reports the allocations per lookup, which must read 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "poker/games/grevasse/GrevasseOverrideTable.h"

namespace {

std::atomic<long> allocations{0};

// Every fourth hand ID up to 400,000, a quarter of them without a turn.
std::string TableText(int entries) {
  std::string text = "{";
  for (int i = 0; i < entries; ++i) {
    if (i > 0) text += ",";
    const bool turns = i % 4 != 0;
    text += "\"" + std::to_string(i * 4) + "\":{\"flipFound\":" + (turns ? "true" : "false");
    if (turns) text += ",\"index\":" + std::to_string(i % 5) + ",\"delta\":" + (i % 2 == 0 ? "1" : "-1");
    text += "}";
  }
  return text + "}";
}

void BM_GrevasseOverrideTableLoad(benchmark::State& state) {
  const std::string text = TableText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto table = Poker::Grevasse::GrevasseOverrideTable::Parse(text);
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GrevasseOverrideTableLoad)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GrevasseOverrideLookup(benchmark::State& state) {
  const auto table = Poker::Grevasse::GrevasseOverrideTable::Parse(TableText(100'000));
  int32_t id = 0;
  long found = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    found += table->Find(id) != nullptr;
    id = (id + 7919) % Poker::Grevasse::GrevasseOverrideTable::kHands;
  }
  const long allocs = allocations.load() - before;
  benchmark::DoNotOptimize(found);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GrevasseOverrideLookup);

}  // namespace

// Counting allocations: this program's own operator new and its deletes (malloc and free underneath, which the
// compiler cannot see pair up once the replacements are inlined).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

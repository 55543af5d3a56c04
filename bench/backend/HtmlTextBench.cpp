// Decoding leaderboard names: the cost grows with the text linearly, whatever it holds. The ampersand case is
// the reply that froze the hub for seconds (a ";" searched from every "&" to the end); Complexity reports the
// fitted order, expected O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "backend/HtmlText.h"

namespace {

using Common::Core::API::HtmlText;

std::string Text(const std::string& unit, size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += unit;
  return text;
}

void Decode(benchmark::State& state, const std::string& unit) {
  const std::string text = Text(unit, static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HtmlText::Decode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}

void BM_DecodeAmpersands(benchmark::State& state) { Decode(state, "&"); }
void BM_DecodeReferences(benchmark::State& state) { Decode(state, "Jack &amp; Jill &#233; "); }

// A shown name reads only what it shows: the same cost for 500 bytes and 500 KB.
void BM_DecodeShownName(benchmark::State& state) {
  const std::string text = Text("&", static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HtmlText::DecodeName(text));
}

BENCHMARK(BM_DecodeAmpersands)->RangeMultiplier(4)->Range(8 << 10, 512 << 10)->Complexity(benchmark::oN);
BENCHMARK(BM_DecodeReferences)->RangeMultiplier(4)->Range(8 << 10, 512 << 10)->Complexity(benchmark::oN);
BENCHMARK(BM_DecodeShownName)->Arg(500)->Arg(500'000);

}  // namespace

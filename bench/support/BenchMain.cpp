#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/CommandLine.h"

namespace Bench {

namespace {

constexpr const char* kUsage =
    "usage: a benchmark program [--benchmark_filter=REGEX] [--benchmark_...]\n"
    "  --help lists every --benchmark_ option of the benchmark library.\n";

std::string ToolName(const char* path) {
  const std::string whole = path != nullptr ? path : "benchmark";
  const size_t slash = whole.find_last_of('/');
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

}  // namespace

int RunBenchmarks(int argc, char** argv) {
  const std::string tool = ToolName(argc > 0 ? argv[0] : nullptr);
  benchmark::Initialize(&argc, argv);
  // What the library took is gone from the line; whatever is left is not an option of this program.
  for (int i = 1; i < argc; ++i) return Engine::CommandLine::Refuse(tool.c_str(), argv[i], kUsage);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Bench

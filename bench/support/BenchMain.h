#pragma once
// BenchMain: the start of every benchmark program. The benchmark library's own options ("--benchmark_filter=...",
// "--help") are its; anything else left on the line is refused as every tool of the project refuses it, with the
// usage on standard error and status 2 (the library's own main answers 1, which reads as a failed run).
namespace Bench {

// Runs the registered benchmarks after reading the line; the program's exit status.
int RunBenchmarks(int argc, char** argv);

}  // namespace Bench

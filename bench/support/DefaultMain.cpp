// The main of a benchmark program that registers its benchmarks statically.
#include "bench/support/BenchMain.h"

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }

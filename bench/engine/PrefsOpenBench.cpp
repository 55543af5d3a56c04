// The stored settings' first read in a data folder, as the first frame pays it: in a folder with no store yet
// (the first start of the app) and in one whose store exists. The first read opens and reads the store on the main
// thread; making a new store's file (its journal mode and table, each synced) is the file worker's, so the two
// should cost about the same. The worker's set-up is waited for outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace {

void FirstRead(benchmark::State& state, bool existing) {
  Engine::Testing::Harness engine;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Engine::ScopedDataFolder> folder(std::in_place);
    if (existing) {
      Engine::Prefs::SetInt("Bench", 1);
      Engine::Prefs::Save();
      Engine::Prefs::Flush();
      // The same folder again, as a later start finds it: the store is closed and opened anew.
      Engine::Paths::SetDataFolder(folder->path());
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(Engine::Prefs::GetInt("Bench"));
    state.PauseTiming();
    Engine::Prefs::Flush();
    folder.reset();
    state.ResumeTiming();
  }
}

void BM_PrefsFirstReadInANewFolder(benchmark::State& state) { FirstRead(state, false); }
void BM_PrefsFirstReadWithAStore(benchmark::State& state) { FirstRead(state, true); }
BENCHMARK(BM_PrefsFirstReadInANewFolder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsFirstReadWithAStore)->Unit(benchmark::kMicrosecond);

}  // namespace

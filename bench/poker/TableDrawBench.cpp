// One offscreen draw of a draw poker table waiting for a deal, Glendor (three hands) and Quistel (five hands) side
// by side: the same felt, bars and pays panel, so the two should cost about the same. Where the picture and the
// target's rows happen to lie in memory must not change that (a copy of opaque rows whose source and target
// addresses agree in their low 12 bits once ran three times slower).
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/games/draw/DrawPokerScenes.h"

namespace {

void DrawTable(benchmark::State& state, const char* scene, Engine::SceneBuilder build) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  engine.LoadScene(scene, build);
  engine.Step(6);
  rig.ui->Draw();  // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
}

void BM_DrawGlendorTableOffscreen(benchmark::State& state) {
  DrawTable(state, Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
}
BENCHMARK(BM_DrawGlendorTableOffscreen)->Unit(benchmark::kMillisecond);

void BM_DrawQuistelTableOffscreen(benchmark::State& state) {
  DrawTable(state, Poker::Draw::kQuistelRoot, Poker::Draw::BuildQuistelRoot);
}
BENCHMARK(BM_DrawQuistelTableOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

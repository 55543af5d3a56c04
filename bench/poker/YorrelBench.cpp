// The reel grid: building the draw strips of a grid's five reels from the drawn cards and the fillers (what the
// draw's look-ahead costs before the reels turn), and one frame of the grid rendered offscreen while its reels
// turn (every image on the drums laid at the reels' angles, those facing the player drawn). Set up outside the
// timed part.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/OffscreenTable.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UISystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "poker/games/yorrel/YorrelScenes.h"
#include "poker/games/nesbro/NesbroScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::Yorrel::YorrelReelController;
using Poker::Yorrel::YorrelReelSpindleController;

YorrelReelSpindleController& OpenDealtGrid(Engine::Testing::Harness& engine, const char* root = Poker::Yorrel::kYorrelRoot,
                                           Engine::SceneBuilder build = Poker::Yorrel::BuildYorrelRoot) {
  engine.LoadScene(root, std::move(build));
  engine.Step(8);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(1000000);
  Poker::Yorrel::YorrelPlayScreenInterface::Instance()->Deal();
  engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000);
  return *engine.Find("Table/Reels/Grid0")->GetComponent<YorrelReelSpindleController>();
}

void BM_YorrelGridDrawStrips(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  YorrelReelSpindleController& spindle = OpenDealtGrid(engine);
  const std::array<std::optional<Poker::Card>, 3> drawn = {Poker::Card(Poker::Card::Value::Ace, Poker::Card::Suit::Spades),
                                                           Poker::Card(Poker::Card::Value::Two, Poker::Card::Suit::Hearts),
                                                           Poker::Card(Poker::Card::Value::Nine, Poker::Card::Suit::Clubs)};
  for (auto _ : state) {
    state.PauseTiming();
    spindle.ResetReels();  // the images go back to the pool, as when a draw's cards arrive
    state.ResumeTiming();
    for (int c = 0; c < 5; ++c) spindle.BuildDrawStrip(*spindle.Reel(c), drawn);
    benchmark::DoNotOptimize(spindle.Reel(4)->cardImages.size());
  }
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_YorrelGridDrawStrips)->Unit(benchmark::kMicrosecond);

void BM_YorrelTurningGridFrameOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  YorrelReelSpindleController& spindle = OpenDealtGrid(engine);
  const std::array<std::optional<Poker::Card>, 3> drawn = {Poker::Card(Poker::Card::Value::King, Poker::Card::Suit::Spades),
                                                           Poker::Card(Poker::Card::Value::Four, Poker::Card::Suit::Hearts),
                                                           Poker::Card(Poker::Card::Value::Ten, Poker::Card::Suit::Diamonds)};
  spindle.ResetReels();
  for (int c = 0; c < 5; ++c) spindle.BuildDrawStrip(*spindle.Reel(c), drawn);
  float angle = 0;
  for (auto _ : state) {
    // The drums a little further round each frame, as a spin turns them.
    angle = angle <= -90 ? 0 : angle - 1.5f;
    for (int c = 0; c < 5; ++c) spindle.Reel(c)->gameObject()->transform.localEulerAngles.x = angle - 4.0f * static_cast<float>(c);
    engine.Step();
  }
}
BENCHMARK(BM_YorrelTurningGridFrameOffscreen)->Unit(benchmark::kMillisecond);

// The three-grid table: fifteen reels turning at once, every grid played.
void BM_NesbroTurningGridsFrameOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  OpenDealtGrid(engine, Poker::Nesbro::kNesbroRoot, Poker::Nesbro::BuildNesbroRoot);
  const std::array<std::optional<Poker::Card>, 3> drawn = {Poker::Card(Poker::Card::Value::King, Poker::Card::Suit::Spades),
                                                           Poker::Card(Poker::Card::Value::Four, Poker::Card::Suit::Hearts),
                                                           Poker::Card(Poker::Card::Value::Ten, Poker::Card::Suit::Diamonds)};
  std::vector<YorrelReelSpindleController*> grids;
  for (int g = 0; g < 3; ++g) {
    grids.push_back(engine.Find("Table/Reels/Grid" + std::to_string(g))->GetComponent<YorrelReelSpindleController>());
    grids.back()->ResetReels();
    for (int c = 0; c < 5; ++c) grids.back()->BuildDrawStrip(*grids.back()->Reel(c), drawn);
  }
  float angle = 0;
  for (auto _ : state) {
    angle = angle <= -90 ? 0 : angle - 1.5f;
    for (YorrelReelSpindleController* grid : grids) {
      for (int c = 0; c < 5; ++c) grid->Reel(c)->gameObject()->transform.localEulerAngles.x = angle - 4.0f * static_cast<float>(c);
    }
    engine.Step();
  }
}
BENCHMARK(BM_NesbroTurningGridsFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

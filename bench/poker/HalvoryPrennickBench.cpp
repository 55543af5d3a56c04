// Halvory Prennick at ten hands: one offscreen frame of the draw of a feature game with thirty bonus hands, the
// view on the first bonus screen with its fifteen hands, banners and the PAYS NOW column. The round is dealt,
// revealed and drawn up to the bonus hands outside the timed frames. Goal: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::HalvoryPrennick::HalvoryStacksDealer;

void BM_DrawHalvoryPrennickTenHandsThirtyBonusHandsOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene("HalvoryPrennick_10H_JB", Poker::HalvoryPrennick::BuildHalvoryPrennickRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(100000);
  Poker::HalvoryPrennick::HalvoryStacksBonusLogic::SetMultiplierGaff(2);
  Poker::HalvoryPrennick::HalvoryStacksBonusLogic::SetBonusHandsGaff(30);
  engine.Click("Table/Bar/BetMax");
  if (!engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 5000)) {
    state.SkipWithError("no feature deal");
    return;
  }
  HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance();
  engine.Click("Table/Bar/Draw");
  if (!engine.StepUntil([&] { return dealer->NextHandToDealTo() >= 12; }, 5000)) {
    state.SkipWithError("the draw did not reach the bonus hands");
    return;
  }
  engine.Step(30);  // the scroll has settled on the first bonus screen
  state.counters["hands"] = dealer->GetHandsToDrawTo();
  rig.ui->Draw();
  state.counters["items"] = static_cast<double>(rig.ui->lastFrame().drawn);
  rig.ui->Draw();
  state.counters["items"] = static_cast<double>(rig.ui->lastFrame().drawn);
  rig.ui->Draw();  // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_DrawHalvoryPrennickTenHandsThirtyBonusHandsOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

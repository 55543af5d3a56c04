// The hundred-hand wheel game (MorvaneWheel_100H) during its wheel phase: a Bet Max round of four aces held on
// every hand (every row x10, ten wheels), then frames of the table with the wheel in and spinning, each swipe
// given as soon as the wheel asks for one, rendered offscreen (the frame loop, the wheel's tweens and pointer
// ticks, the overlay, a hundred hand views, the win list and the renderer). The goal is under 4 ms a frame.
//
// With MORVANEWHEEL_SHOTS set to a folder, pictures of the swoop and of a spin are written there.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/poker/OffscreenTable.h"
#include "engine/core/GameObject.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelWheel.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using Poker::GameStateType;
using namespace Games::Poker::MorvaneWheel;

// The table, and a Bet Max round of four aces held on every hand drawn: its ten wheels are won.
void DrawFourAcesAtBetMax(Engine::Testing::Harness& engine) {
  engine.LoadScene(kMorvaneWheelRoot, BuildMorvaneWheelRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  using V = Card::Value;
  using S = Card::Suit;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::King, S::Hearts}});
  engine.Click("Table/Bar/BetMax");
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
  for (int slot = 0; slot < 5; ++slot) engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot));
  engine.Click("Table/Bar/Draw");
}

void BM_MorvaneWheelPhaseFrame(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  DrawFourAcesAtBetMax(engine);
  const char* shots = std::getenv("MORVANEWHEEL_SHOTS");
  MorvaneWheelWheelController* wheel = nullptr;
  engine.StepUntil([&] { return (wheel = MorvaneWheelWheelController::Instance()) != nullptr && wheel->WheelClickActive; }, 3000);
  if (shots != nullptr) table.rig.view.SavePng(std::string(shots) + "/morvanewheel-waiting.png");
  int frame = 0;
  for (auto _ : state) {
    if (wheel != nullptr && wheel->WheelClickActive && wheel->rotateController)
      wheel->rotateController->CurrentState = MorvaneWheelRotateController::DragState::DragComplete;
    engine.Step();
    if (shots != nullptr && ++frame == 90) table.rig.view.SavePng(std::string(shots) + "/morvanewheel-spin.png");
  }
}
BENCHMARK(BM_MorvaneWheelPhaseFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The swoop: the rows' multipliers flying to the wheel once it is in.
void BM_MorvaneWheelSwoopShot(benchmark::State& state) {
  const char* shots = std::getenv("MORVANEWHEEL_SHOTS");
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  DrawFourAcesAtBetMax(engine);
  engine.StepUntil([] { return Manager::GetState() == GameStateType::Custom; }, 3000);
  int frame = 0;
  for (auto _ : state) {
    engine.Step();
    ++frame;
    if (shots != nullptr && (frame == 60 || frame == 200 || frame == 390 || frame == 440 || frame == 560))
      table.rig.view.SavePng(std::string(shots) + "/morvanewheel-intro-" + std::to_string(frame) + ".png");
  }
}
BENCHMARK(BM_MorvaneWheelSwoopShot)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

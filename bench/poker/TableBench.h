#pragma once
// What the table benchmarks share: a connected player whose rounds are not posted, stepping to a round state, the
// steps around a timed loop of hundred-hand rounds, and the timed loop of frames during draws (a new draw is
// started, untimed, whenever the last one has ended).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "backend/APIInterface.h"
#include "backend/UntrackedPlayerBackend.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace TableBench {

// A registered player, connected, with no session: rounds are not posted.
using OfflineBackend = Common::Core::API::UntrackedPlayerBackend;

// Steps the engine until the round reaches `state`, at most `frames` frames; whether it got there.
inline bool Reach(Engine::Testing::Harness& engine, Poker::GameStateType state, int frames) {
  return engine.StepUntil([state] { return Poker::GameStateManagerBehaviour::GetState() == state; }, frames);
}

// The hundred-hand round benchmarks, in the order they call these: the table loaded with ten million credits of
// the player's own, then the top bet in instant play, then a deal whenever a round has been collected, and last
// the frame count and what the setup switched off given back.

inline void LoadWithCredits(Engine::Testing::Harness& engine, std::string scene, Engine::SceneBuilder build) {
  using Manager = Poker::GameStateManagerBehaviour;
  engine.LoadScene(std::move(scene), std::move(build));
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
}

// Every hand at the top bet, no count-up time and no pointer step (so the game logic is what is timed), on to the
// first draw. The speed is set after Bet Max: the screen's start sets its own.
inline Poker::PlayScreenInterfaceBehaviour* TopBetInstantToFirstDraw(Engine::Testing::Harness& engine) {
  engine.Click("Table/Bar/BetMax");
  Poker::GameStateManagerBehaviour::SetGameSpeed(1, 0.0f);
  Engine::EventSystem::SetEnabled(false);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  Reach(engine, Poker::GameStateType::WaitingForDraw, 600);
  return screen;
}

// Once the last round is collected: the credits topped up, `beforeDeal`, the deal, on to its draw.
template <class BeforeDeal>
void DealWhenCollected(Engine::Testing::Harness& engine, Poker::PlayScreenInterfaceBehaviour* screen,
                       BeforeDeal&& beforeDeal) {
  using Manager = Poker::GameStateManagerBehaviour;
  if (Manager::GetState() != Poker::GameStateType::WaitingForDeal) return;
  if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
  beforeDeal();
  screen->Deal();
  Reach(engine, Poker::GameStateType::WaitingForDraw, 100);
}

inline void DealWhenCollected(Engine::Testing::Harness& engine, Poker::PlayScreenInterfaceBehaviour* screen) {
  DealWhenCollected(engine, screen, [] {});
}

// The frames a round took since `firstFrame`; the pointer step and the backend back as they were.
inline void EndRounds(benchmark::State& state, int firstFrame) {
  state.counters["frames"] = benchmark::Counter(static_cast<double>(Engine::Time::frameCount() - firstFrame),
                                                benchmark::Counter::kAvgIterations);
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}

inline void FramesDuringDraws(benchmark::State& state, Engine::Testing::Harness& engine,
                              const std::function<void()>& startDraw) {
  using Manager = Poker::GameStateManagerBehaviour;
  startDraw();
  for (auto _ : state) {
    if (Manager::GetState() != Poker::GameStateType::Drawing) {
      state.PauseTiming();
      startDraw();
      state.ResumeTiming();
    }
    engine.Step();
  }
}

}  // namespace TableBench

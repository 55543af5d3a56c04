#pragma once
// What the table benchmarks share: a connected player whose rounds are not posted, stepping to a round state, and
// the timed loop of frames during draws (a new draw is started, untimed, whenever the last one has ended).
#include <benchmark/benchmark.h>

#include <functional>

#include "backend/APIInterface.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace TableBench {

// A registered player, connected, with no session: rounds are not posted.
struct OfflineBackend : Common::Core::API::APIInterface::Backend {
  Common::Core::API::UserDetailsResponse GetUser() override {
    Common::Core::API::UserDetailsResponse user;
    user.qvid = 7;
    user.accountLevel = "b";
    return user;
  }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return true; }
  void PostDrawDetails() override {}
};

// Steps the engine until the round reaches `state`, at most `frames` frames; whether it got there.
inline bool Reach(Engine::Testing::Harness& engine, Poker::GameStateType state, int frames) {
  return engine.StepUntil([state] { return Poker::GameStateManagerBehaviour::GetState() == state; }, frames);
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

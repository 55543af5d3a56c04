// One whole round of a 100-hand Jacks or Better table in instant mode (turbo: the deal and the draw each finish
// within a frame), from Deal to the committed win, the count-up jammed at once: the engine work of a round
// (packs, deal relay, copies into 99 hands, 100 draws and evaluations, the total) without the count-up's frames.
//
// - BM_HundredHandRoundInstant: the round's logic on the main thread (goal: 0.25 ms or less). Its end hands the
//   round's save to the file worker; that commit is not the frame's, and each one lands, untimed, before the
//   next round.
// - BM_HundredHandRoundCommit: the commit of what one round's end saves, as the file worker runs it (wall time,
//   the full sync included), from the moment the worker takes it to the moment it has landed.
// - BM_HundredHandRoundSlowDisk: rounds played frame by frame on a store whose every sync takes 20 ms (a phone's
//   flash, a busy disk): "longest_frame_ms" is the longest frame of all of them, round ends included (goal: under
//   16.7 ms, one frame at 60 Hz: a round's end never waits for the disk), "main_thread_syncs" the syncs the
//   frames made (0) and "worker_syncs" those the file worker made for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "bench/poker/TableBench.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/SlowDisk.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

void BuildTable(Engine::Scene& scene, int hands) {
  Engine::GameObject* root = scene.CreateRoot("Game");
  root->AddComponent<Manager>();
  root->AddComponent<Poker::GameStateController>();
  root->AddComponent<Poker::EvalManagerBehaviour>();
  root->AddComponent<Poker::BasicBetHandBettingSystem>();
  root->AddComponent<Poker::DealingSystemInterfaceBehaviour>();
  auto* dealer = root->AddComponent<Poker::DealingSystem>();
  root->AddComponent<Poker::PickScreenInterfaceBehaviour>();
  root->AddComponent<Poker::PlayScreenInterfaceBehaviour>()->UseSpritesForNumbers = false;
  scene.CreateRoot("Paytable")->AddComponent<Poker::Paytable>()->family = Poker::GameFamily::F0SF0;
  for (int i = 0; i < hands; ++i) {
    auto* hand = root->CreateChild("Hand" + std::to_string(i))->AddComponent<Poker::Hand>();
    hand->HandIndex = i;
    dealer->Hands.emplace_back(hand);
  }
}

// The table in instant play, ready for its next deal.
class HundredHands {
 public:
  HundredHands() {
    Common::Core::API::APIInterface::SetBackend(&backend_);
    engine_.LoadScene("Table", [](Engine::Scene& s) { BuildTable(s, 100); });
    engine_.Step();
    Manager::SetActivePaytable(Engine::GameObject::FindInScenes("Paytable")->GetComponent<Poker::Paytable>());
    engine_.Step();
    Manager::SetTotalBet(Poker::BettingSystem::GetInstance()->GetTotalBet());
    Manager::SetGameSpeed(1, 0.0f);
    screen_ = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  }
  ~HundredHands() { Common::Core::API::APIInterface::SetBackend(nullptr); }

  // Deal to the next deal; each frame is stepped through `step`.
  template <class Step>
  void PlayRound(Step&& step) {
    if (Manager::GetCash() < 1000) Manager::SetCash(100000);
    screen_->Deal();
    Until(GameStateType::WaitingForDraw, step);
    screen_->Draw();
    Until(GameStateType::CollectWinnings, step);
    screen_->Jam();
    Until(GameStateType::WaitingForDeal, step);
    step();
  }
  void PlayRound() {
    PlayRound([this] { engine_.Step(); });
  }
  Engine::Testing::Harness& engine() { return engine_; }

 private:
  template <class Step>
  void Until(GameStateType state, Step& step) {
    for (int i = 0; i < 100 && Manager::GetState() != state; ++i) step();
  }

  Engine::Testing::Harness engine_;
  Engine::ScopedDataFolder folder_;
  TableBench::OfflineBackend backend_;
  Poker::PlayScreenInterfaceBehaviour* screen_ = nullptr;
};

void BM_HundredHandRoundInstant(benchmark::State& state) {
  HundredHands table;
  int rounds = 0;
  for (auto _ : state) {
    table.PlayRound();
    ++rounds;
    state.PauseTiming();
    Engine::Prefs::Flush();
    state.ResumeTiming();
  }
  state.counters["hands"] = benchmark::Counter(100.0 * rounds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredHandRoundInstant)->Unit(benchmark::kMillisecond);

void BM_HundredHandRoundCommit(benchmark::State& state) {
  HundredHands table;
  for (auto _ : state) {
    state.PauseTiming();
    // The worker waits behind a gate while the round plays, so that its commit starts inside the timed part.
    std::promise<void> gate;
    Engine::BackgroundQueue::Run([opened = gate.get_future().share()] { opened.wait(); });
    table.PlayRound();
    state.ResumeTiming();
    gate.set_value();
    Engine::Prefs::Flush();
  }
}
BENCHMARK(BM_HundredHandRoundCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HundredHandRoundSlowDisk(benchmark::State& state) {
  Engine::Testing::SlowDisk disk(std::chrono::milliseconds(20));
  double longest = 0;
  int opening = 0, worker = 0;
  {
    HundredHands table;
    // Making the store's files may sync on the main thread; the rounds' frames must not.
    Engine::Prefs::Flush();
    opening = disk.mainThreadSyncs();
    worker = disk.otherThreadSyncs();
    const auto timedStep = [&] {
      const auto begin = std::chrono::steady_clock::now();
      table.engine().Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    };
    for (auto _ : state) table.PlayRound(timedStep);
    Engine::Prefs::Flush();
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["main_thread_syncs"] = disk.mainThreadSyncs() - opening;
  state.counters["worker_syncs"] = disk.otherThreadSyncs() - worker;
}
// Each round's commit keeps the worker 20 ms or more: a bounded run, so that the last commits land soon.
BENCHMARK(BM_HundredHandRoundSlowDisk)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

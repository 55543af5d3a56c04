// One whole round of a 100-hand Jacks or Better table in instant mode (turbo: the deal and the draw each finish
// within a frame), from Deal to the committed win, the count-up jammed at once: the engine work of a round
// (packs, deal relay, copies into 99 hands, 100 draws and evaluations, the total) without the count-up's frames.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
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

void BM_HundredHandRoundInstant(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene("Table", [](Engine::Scene& s) { BuildTable(s, 100); });
  engine.Step();
  Manager::SetActivePaytable(Engine::GameObject::FindInScenes("Paytable")->GetComponent<Poker::Paytable>());
  engine.Step();
  Manager::SetTotalBet(Poker::BettingSystem::GetInstance()->GetTotalBet());
  Manager::SetGameSpeed(1, 0.0f);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  int rounds = 0;
  for (auto _ : state) {
    if (Manager::GetCash() < 1000) Manager::SetCash(100000);
    screen->Deal();
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 100);
    screen->Draw();
    engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 100);
    screen->Jam();
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 100);
    engine.Step();
    ++rounds;
  }
  state.counters["hands"] = benchmark::Counter(100.0 * rounds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredHandRoundInstant)->Unit(benchmark::kMillisecond);

}  // namespace


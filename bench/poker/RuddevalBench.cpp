// Ruddeval Poker's biggest bonus round: sixteen bonus hands stacked over the three base hands. The instant draw of
// such a round (three base and sixteen bonus hands drawn, sticky Sevens copied into every later bonus hand, all
// nineteen evaluated and totalled, in the one frame the instant finish takes), and one frame of the table scrolled
// up to the sixteen drawn bonus hands, rendered offscreen. Rounds are dealt and their award shows run outside the
// timed part.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/OffscreenRig.h"
#include "bench/poker/OffscreenTable.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using Poker::GameStateType;
using Poker::Ruddeval::RuddevalBonusManager;
using Poker::Ruddeval::RuddevalDealingSystem;
using Poker::Ruddeval::RuddevalScreenScroll;
using V = Card::Value;
using S = Card::Suit;

constexpr int kBonusHands = 16;

void OpenTable(Engine::Testing::Harness& engine) {
  engine.LoadScene(Poker::Ruddeval::kRuddevalRoot, Poker::Ruddeval::BuildRuddevalRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
}

// Deals three Sevens at the full bet, awarded `hands` bonus hands, and plays the award's show out; the Sevens are
// then held and the round waits for Draw.
bool DealBonus(Engine::Testing::Harness& engine, int hands) {
  if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
  RuddevalBonusManager::Instance()->bonusHandsPerWinTypeDictionary[RuddevalBonusManager::BonusType::Major] = hands;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {Card(V::Seven, S::Spades), Card(V::Seven, S::Hearts), Card(V::Seven, S::Clubs), Card(V::Four, S::Diamonds), Card(V::King, S::Clubs)});
  if (!engine.Click("Table/Bar/BetMax")) return false;
  if (!engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600)) return false;
  RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance();
  engine.Step();
  if (!engine.StepUntil([scroll] { return !scroll->isScrolling && scroll->IsBottom(); }, 2400)) return false;
  for (int slot = 0; slot < 3; ++slot) engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot));
  return static_cast<int>(RuddevalDealingSystem::Instance()->bonusHands.size()) == hands;
}

void BM_RuddevalSixteenBonusHandsInstantDrawGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  OpenTable(engine);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  for (auto _ : state) {
    state.PauseTiming();
    while (Manager::GetState() != GameStateType::WaitingForDeal) {
      screen->Jam();
      engine.Step();
    }
    Manager::SetGameSpeed(1, 0.3f);
    if (!DealBonus(engine, kBonusHands)) {
      state.SkipWithError("no bonus round");
      break;
    }
    Manager::SetGameSpeed(1, 0.0f);
    state.ResumeTiming();
    screen->Draw();
    engine.Step();  // the instant finish: every hand drawn, copied and evaluated in this frame
    benchmark::DoNotOptimize(RuddevalDealingSystem::Instance()->GetGameWinnings(false));
    if (RuddevalDealingSystem::Instance()->NextHand != Poker::Ruddeval::kBaseHands + kBonusHands) {
      state.SkipWithError("the draw did not finish in one frame");
      break;
    }
  }
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_RuddevalSixteenBonusHandsInstantDrawGameLogic)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_RuddevalSixteenBonusHandsFrameOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  OpenTable(engine);
  Manager::SetGameSpeed(1, 0.0f);
  if (!DealBonus(engine, kBonusHands)) return state.SkipWithError("no bonus round");
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Draw();
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 2400);
  RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance();
  engine.StepUntil([scroll] { return !scroll->isScrolling && scroll->IsBottom(); }, 600);
  scroll->ScrollPressed();
  engine.Step(30);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_RuddevalSixteenBonusHandsFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

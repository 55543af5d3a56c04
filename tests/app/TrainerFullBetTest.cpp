// The strategy trainer takes Bet Max as the full bet it asks for, in every poker table of the app's own registry
// that shows it: in training play, after Bet Max, BET MAX TO USE THE TRAINER is gone, the trainer's statistics
// show, and Draw is judged (the hold is counted). Whatever Bet Max takes beyond the plain bet (a bonus bet, a
// second bet, a multiplier) is part of that full bet. One case per table (a root or hand-count scene, one paytable
// variant per game and hand count), so ctest runs them side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/trainer/training/TrainingInterface.h"
#include "tests/app/PokerTables.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using Training = Common::Mother::Universal::Game::Training::TrainingInterface;

using AppTests::PokerTables;

// The full app in untracked (training) play: the round engine asks the trainer as the app's services do.
struct TrainingServices : RoundTest::StubServices {
  TrainingServices() { tracking = false; }
  bool IsFullApp() override { return true; }
  bool HasStoplight() override { return true; }
  bool StoplightEnabled() override { return Training::StoplightEnabled(); }
  bool VerifyHandWithStoplight(const Poker::HandSlots& cards) override { return Training::VerifyHandWithStoplight(cards); }
};

constexpr const char* kWindow = "Table/Trainer/Body/Window/";

class TrainerFullBet : public ::testing::TestWithParam<std::string> {};

TEST_P(TrainerFullBet, BetMaxOpensTheTrainerAndItJudgesTheHold) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  TrainingServices services;
  SceneRegistry::RegisterAll();
  backend.session = false;
  Common::Core::API::APIInterface::SetBackend(&backend);
  Poker::RoundServices::Install(&services);
  // The table as the app opens it: the start-up scene's marker of the full app stays across the load.
  engine.LoadScene("Start", [](Engine::Scene& start) {
    Engine::GameObject* fullApp = start.CreateRoot("FullGame");
    Engine::DontDestroyOnLoad(fullApp);
    fullApp->AddComponent<Common::Init::FullGameResponder>();
  });
  engine.LoadScene(std::string_view(GetParam()));
  engine.Step(6);
  auto* light = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance();
  if (light == nullptr || engine.Find(std::string(kWindow) + "BetMaxNag") == nullptr || !Training::StoplightAvailable()) {
    Poker::RoundServices::Install(nullptr);
    GTEST_SKIP() << GetParam() << " shows no trainer, or its trainer gives no advice on this paytable";
  }
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(1000000);
  light->ActivateTrainingMode();  // as the shell does
  engine.Step(2);
  ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
  if (!engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600)) {
    ASSERT_TRUE(engine.Click("Table/Bar/Deal")) << "Bet Max did not deal and Deal takes no press";
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600));
  }
  EXPECT_FALSE(engine.IsDrawn(std::string(kWindow) + "BetMaxNag")) << "the trainer still asks for Bet Max";
  EXPECT_TRUE(engine.IsDrawn(std::string(kWindow) + "Stats"));
  EXPECT_TRUE(Training::StoplightEnabled());
  // One card held (a table may remind a player who holds nothing), then Draw until it takes the press (a table
  // may finish its deal's show first).
  engine.Click("Table/Hands/Hand0/Card0");
  const std::string played = std::string(kWindow) + "Stats/Played";
  for (int press = 0; press < 20 && engine.TextOf(played) == "0"; ++press) {
    engine.StepUntil([&engine] { return engine.IsPressable("Table/Bar/Draw"); }, 300);
    engine.Click("Table/Bar/Draw");
    engine.Step(2);
  }
  EXPECT_EQ(engine.TextOf(played), "1") << "the trainer did not judge the hold";
  Poker::RoundServices::Install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(PokerTables, TrainerFullBet, ::testing::ValuesIn(PokerTables()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

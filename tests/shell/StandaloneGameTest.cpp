// A game scene opened by itself: the standalone start loads the atlases the game needs, puts the table into
// training play without the strategy light, and the table plays on offline credits; in the full app it steps
// aside, and with doSetStandalone clear it only registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/ShellRoundServices.h"
#include "shell/menu/GameMenu.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace {

using Common::Core::AppHooks;
using Common::Core::Game;
using Common::Core::UI::GameMenu;
using Common::Core::UI::StandaloneGameCreator;
using Manager = Poker::GameStateManagerBehaviour;

// Runs game scenes in a test engine and checks what the standalone start did to them. The fixture
// swaps the app-wide atlas loaders for recorders, so a start leaves an ordered list of names that
// a test can compare. Tests load either a bare menu scene or the whole Glendor table, step the
// engine so the start can run, then read its static state, the round manager and the log. The
// round services go in before a scene is loaded and come out again at teardown.
class StandaloneGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Poker::RoundServices::Install(&services);
    auto atlas = [this](std::string name) {
      return [this, name](std::function<void()> done) {
        atlases.push_back(name);
        // Calling done at once ends the load inside the request, so no test has to step the engine
        // for an atlas to arrive.
        done();
      };
    };
    AppHooks::cardAtlases.LoadMainCards = atlas("main");
    AppHooks::cardAtlases.LoadMiniCards = atlas("mini");
    AppHooks::cardAtlases.LoadSpinCards = atlas("reels");
    AppHooks::cardAtlases.LoadWildsCards = atlas("wilds");
  }
  // Runs before the fixture's members are destroyed, so the installed pointer is cleared while
  // services is still alive.
  void TearDown() override { Poker::RoundServices::Install(nullptr); }

  // A scene of just the game menu (for that game) and the standalone start.
  StandaloneGameCreator* MenuScene(Game game, bool doSetStandalone = true) {
    engine.LoadScene("Alone", [game, doSetStandalone](Engine::Scene& scene) {
      Engine::GameObject* menu = scene.CreateRoot("GameMenu");
      menu->AddComponent<GameMenu>()->gameType = game;
      menu->AddComponent<StandaloneGameCreator>()->doSetStandalone = doSetStandalone;
    });
    return StandaloneGameCreator::GetInstance();
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  Common::Mother::Universal::Game::ShellRoundServices services;
  std::vector<std::string> atlases;
};

TEST_F(StandaloneGameTest, EachGameLoadsTheAtlasesItNeeds) {
  struct Case {
    Game game;
    std::vector<std::string> atlases;
  };
  // Glendor plays plain cards; Yorrel is a reel game; Skarnet a wild-card game.
  const Case cases[] = {
      {Game::QVGlendorDraw, {"main", "mini"}},
      {Game::Yorrel, {"main", "reels", "mini"}},
      {Game::Skarnet, {"main", "wilds", "mini"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Common::Core::NameOf(c.game));
    // The cases share one fixture. Without this the second case would compare main, mini, main,
    // reels, mini with its own three names.
    atlases.clear();
    MenuScene(c.game);
    ASSERT_TRUE(engine.StepUntil([] { return StandaloneGameCreator::Initialised(); }, 20));
    // Vector equality checks order as well as content: main comes first, a game's special atlas
    // next and mini last.
    EXPECT_EQ(atlases, c.atlases);
  }
}

TEST_F(StandaloneGameTest, TheTablePlaysInTrainingOnOfflineCredits) {
  engine.LoadScene(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  ASSERT_TRUE(engine.StepUntil([] { return StandaloneGameCreator::Initialised(); }, 60));
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "Standalone Initialised"));
  const Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  EXPECT_TRUE(screen->trainingModeActive);
  EXPECT_FALSE(screen->useStoplight);
  // Fails only if both hold at once; a tracking service without a frame controller, or the
  // reverse, still passes.
  EXPECT_FALSE(services.IsTrackingPlay() && services.HasGameUIController());
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), Manager::kOfflineCredits);
  // Without the strategy light the trainer's help page goes: the page before it no longer leads there.
  EXPECT_FALSE(engine.Find("Table/Help/Page1/Next")->activeSelf());

  ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
  EXPECT_NE(Manager::GetCash(), Manager::kOfflineCredits);
}

TEST_F(StandaloneGameTest, ResettingCreditsAddsTenThousandUpToTheCap) {
  engine.LoadScene(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  engine.Step(6);
  // 5,000 plus 10,000 gives 15,000, while 9,995,000 plus 10,000 would be 10,005,000 and is
  // expected to stop at kCreditLimit. Both pairs must deduce to the same type for this braced list
  // to compile, so kCreditLimit has to be an int like the literals.
  for (const auto& [before, after] : {std::pair{5000, 15000}, std::pair{9'995'000, Manager::kCreditLimit}}) {
    Manager::SetCash(before);
    StandaloneGameCreator::ResetCredits();
    EXPECT_EQ(Manager::GetCash(), after);
  }
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "Standalone - Resetting Credits to 10000"));
}

TEST_F(StandaloneGameTest, InTheFullAppItStepsAsideAndClearedItOnlyRegisters) {
  MenuScene(Game::QVGlendorDraw, /*doSetStandalone=*/false);
  engine.Step(5);
  EXPECT_TRUE(StandaloneGameCreator::Exists());
  EXPECT_FALSE(StandaloneGameCreator::Initialised());
  EXPECT_TRUE(atlases.empty());

  Engine::GameObject* marker = Engine::GameObject::Create("FullGame");
  // MenuScene loads another scene below, and the marker has to survive that load to be found
  // there.
  Engine::DontDestroyOnLoad(marker);
  marker->AddComponent<Common::Init::FullGameResponder>();
  // doSetStandalone is left at its default of true, so it is the marker and not the flag that
  // keeps the start away this time.
  MenuScene(Game::QVGlendorDraw);
  engine.Step(5);
  EXPECT_FALSE(StandaloneGameCreator::Exists());
  // The list is not cleared between the two halves, so this covers both scenes.
  EXPECT_TRUE(atlases.empty());
}

}  // namespace

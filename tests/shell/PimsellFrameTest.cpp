// Pimsell Poker opened from the hub in the game frame: the frame's column keeps off the hands and both tallies,
// and a round with deal bets plays by mouse with its deal pays counted; on a phone the trainer's mini-window keeps
// off the tallies and takes the full bet as Bet Max.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pimsell/PimsellScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Tallies"}, size);
}

TEST(PimsellFrameTest, TheFramesColumnKeepsOffTheTableAndARoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.Find("Table/Hands/Hand4") != nullptr);
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));  // both bets full on every hand: it deals at once
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
    EXPECT_EQ(Manager::GetTotalBet(), 50);
    {
      SCOPED_TRACE("dealt");
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Pimsell}, Poker::Pimsell::RegisterScenes, check);
}

// The pays window opened by mouse in the frame: both tables on the screen, the deal table beside the standard one.
TEST(PimsellFrameTest, SeePaysShowsTheDealTableBesideTheStandardOne) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.Click(world.TablePath("Top/SeePays")));
    engine.Step(3);
    const std::string panel = world.TablePath("SeePays/Window/Panel");
    ASSERT_TRUE(engine.IsDrawn(panel));
    const Engine::Rect window = world.RectOf(panel);
    EXPECT_TRUE(window.xMin() >= -1 && window.yMin() >= -1 && window.xMax() <= size.width + 1 &&
                window.yMax() <= size.height + 1);
    const Engine::Rect standard = world.RectOf(panel + "/Names");
    const Engine::Rect deal = world.RectOf(panel + "/Deal/Names");
    ASSERT_TRUE(engine.IsDrawn(panel + "/Deal/Names/Name(Clone)"));
    EXPECT_GT(deal.xMin(), world.RectOf(panel + "/Pay4").xMax());
    EXPECT_GT(deal.xMin(), standard.xMax());
    EXPECT_LE(world.RectOf(panel + "/Deal/Pay4").xMax(), window.xMax());
    ASSERT_TRUE(engine.Click(panel + "/Exit"));
    engine.Step(2);
    EXPECT_FALSE(engine.IsDrawn(panel));
  };
  ShellWorld::ForEachFramedLaunch({Game::Pimsell}, Poker::Pimsell::RegisterScenes, check);
}

// On a phone the trainer's mini-window stands under the pays panel, where the tallies stand: in training the pays
// panel steps aside and the tallies rise over the window, as in the desktop frame. Bet Max (both bets of every
// hand) is the full bet the trainer asks for: its nag goes and its statistics show.
TEST(PimsellFrameTest, OnAPhoneTheTrainerKeepsOffTheTalliesAndBetMaxOpensIt) {
  ShellWorld world;
  Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  Engine::Screen::SetSize(2340, 1080);
  Poker::Pimsell::RegisterScenes();
  world.SetUser("b");
  world.SetConnected(false);
  ASSERT_TRUE(world.Launch(Game::Pimsell));
  Engine::Testing::Harness& engine = world.engine;
  Common::Core::API::Persistence::SetStoplightStatusForGame(GameUIController::GameID, 1);
  Common::Core::API::APIInterface::OnStoplightOverrideSaved();
  for (const char* button : {"Options", "List/GameMode", "List/Fold"}) {
    ASSERT_TRUE(engine.Click(std::string("GameFrame/Options/Windows/Buttons/") + button)) << button;
    engine.Step(2);
  }
  ASSERT_TRUE(engine.IsDrawn(ShellWorld::kTrainerPanel));
  const Engine::Rect trainer = world.RectOf(ShellWorld::kTrainerPanel);
  for (const char* heading : {"Table/Tallies/Deal/Heading", "Table/Tallies/Draw/Heading"}) {
    ASSERT_TRUE(engine.IsDrawn(heading)) << heading;
    EXPECT_FALSE(world.RectOf(heading).Overlaps(trainer)) << heading;
  }
  EXPECT_TRUE(engine.IsDrawn("Table/Trainer/Body/Window/BetMaxNag"));
  ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
  ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
  EXPECT_FALSE(engine.IsDrawn("Table/Trainer/Body/Window/BetMaxNag"));
  EXPECT_TRUE(engine.IsDrawn("Table/Trainer/Body/Window/Stats"));
}

}  // namespace

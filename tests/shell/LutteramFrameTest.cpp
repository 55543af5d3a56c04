// Lutteram Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the side
// column and the bar on every screen shape, and a full-bet training round whose dice the pick board forces plays
// by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/lutteram/LutteramGameStateController.h"
#include "poker/games/lutteram/LutteramScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Controller = Poker::Lutteram::LutteramGameStateController;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Lutteram/SidePanel/Dice", "Table/Lutteram/SidePanel/Static", "Table/Lutteram/Guides",
                           "Table/Lutteram/BetMaxNag", "Table/Bar"}) {
    world.AddIfDrawn(parts, part);
  }
  return parts;
}

TEST(LutteramFrameTest, TheFramesColumnKeepsOffTheTableAndADiceRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Lutteram/SidePanel/Dice"), nullptr);
    {
      SCOPED_TRACE("ready");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    // In training play the pick board forces the dice: before the deal, 2 and 1.
    world.Frame()->ToggleTrainingMode();
    engine.Step(2);
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/RollType")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/Die1")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Return")));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_EQ(Controller::diceRollType(), Controller::RollOnDeal);
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 1200));
    EXPECT_EQ(Controller::instance()->multiplierValue, 3);
    {
      SCOPED_TRACE("multiplied");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Lutteram}, [] { Poker::Lutteram::RegisterScenes(); }, check);
}

}  // namespace

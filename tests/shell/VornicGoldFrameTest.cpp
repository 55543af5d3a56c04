// Vornic Gold launched from the hub in the game frame: the frame's column stands clear of the hands and of both
// columns of pay rows with their ladders, before a round and after a round at the full bet played by mouse, in
// which the dealt hand's ladders rise and the used ones drop back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(const ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* column : {"Table/SideCats/LeftSide/Left", "Table/SideCats/RightSide/Right"}) {
    for (const auto& row : world.engine.Find(column)->children()) {
      world.AddIfDrawn(parts, row->Path() + "/Background");
      world.AddIfDrawn(parts, row->Path() + "/Ladder/Items/Plate");
    }
  }
  for (const char* part : {"Table/Top/LogoActive", "Table/Top/LogoInactive", "Table/Bar", "Table/MaxBetNag", "Table/GameOver",
                           "Table/GameType"}) {
    world.AddIfDrawn(parts, part);
  }
  return parts;
}

TEST(VornicGoldFrameTest, TheColumnKeepsOffTheHandsAndThePayRowsThroughARoundAtTheFullBet) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/SideCats/LeftSide/Left"), nullptr);
    EXPECT_FALSE(engine.Find("Table/SideCats/LeftSide/Left")->children().empty());
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    EXPECT_TRUE(engine.IsDrawn("Table/Top/LogoActive"));
    EXPECT_TRUE(Poker::VornicGold::VornicGoldSideCatController::Instance()->usedMultipliers.empty());
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::VornicGold}, Poker::VornicGold::RegisterScenes, check);
}

}  // namespace

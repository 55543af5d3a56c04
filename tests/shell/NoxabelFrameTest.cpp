// Noxabel Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the guides
// and face-card panels, the signs and the bar on every screen shape, and second-level rounds played by mouse move
// the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"
#include "poker/games/noxabel/NoxabelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Guides", "Table/BetUpNag0", "Table/BetUpNag1", "Table/BetUpNag2", "Table/HandBetNag",
                           "Table/PersistentWin"})
    world.AddIfDrawn(parts, part);
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(NoxabelFrameTest, TheFramesColumnKeepsOffTheTableAndSecondLevelRoundsPlayByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Guides/Bonus"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_TRUE(Poker::Noxabel::NoxabelBetSystem::GetInstance()->IsSecondBonusBetActive());
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
      ASSERT_TRUE(world.FinishRound());
    }
    EXPECT_NE(Manager::GetCash(), credits);
    keepsClear("after second-level rounds");
  };
  ShellWorld::ForEachFramedLaunch({Game::Noxabel}, [] { Poker::Noxabel::RegisterScenes(); }, check);
}

}  // namespace

// Ombrisk Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the guides,
// the bonus signs and the bar on every screen shape, and full-bet rounds played by mouse move the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"
#include "poker/games/ombrisk/OmbriskScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Guides", "Table/BetMaxNag", "Table/BetMaxActive", "Table/BetNag", "Table/PersistentWin"})
    world.AddIfDrawn(parts, part);
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(OmbriskFrameTest, TheFramesColumnKeepsOffTheGuidesAndFullBetRoundsPlayByMouse) {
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
      ASSERT_TRUE(Poker::Ombrisk::OmbriskBettingSystem::GetInstance()->isCurrentlyBetMax);
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
      ASSERT_TRUE(world.FinishRound());
    }
    EXPECT_NE(Manager::GetCash(), credits);
    keepsClear("after full-bet rounds");
  };
  ShellWorld::ForEachFramedLaunch({Game::Ombrisk}, [] { Poker::Ombrisk::RegisterScenes(); }, check);
}

}  // namespace

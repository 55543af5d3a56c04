// Corlissa Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the hand
// guides and the top stage on every screen shape; a round by mouse at the full bet lights the top stage and moves
// the credits, and leaves the table clear of the column too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/corlissa/CorlissaBonus.h"
#include "poker/games/corlissa/CorlissaScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(const ShellWorld& world) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts = world.DrawnHandParts();
  const auto add = [&](const std::string& path) { world.AddIfDrawn(parts, path); };
  for (const auto& guide : engine.Find("Table/Guides")->children()) add(guide->Path());
  for (const char* part : {"Table/TopStage", "Table/Bar"}) add(part);
  return parts;
}

TEST(CorlissaFrameTest, TheFramesColumnKeepsOffTheHandsGuidesAndTopStage) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Guides"), nullptr);
    EXPECT_EQ(engine.Find("Table/Guides")->children().size(), 9u);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    // Bet Max bets ten a hand, the top stage, and deals.
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    ASSERT_NE(Poker::Corlissa::CorlissaBonusBehaviour::Instance(), nullptr);
    EXPECT_EQ(Poker::Corlissa::CorlissaBonusBehaviour::Instance()->stage, 1);
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::Corlissa}, [] { Poker::Corlissa::RegisterScenes(); }, check);
}

}  // namespace

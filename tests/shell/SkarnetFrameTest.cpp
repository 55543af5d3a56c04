// Skarnet Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the side
// categories and the bonus box on every screen shape; a round by mouse at the full bet arms the jokers and moves
// the credits, and leaves the table clear of the column too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/skarnet/SkarnetBonusManager.h"
#include "poker/games/skarnet/SkarnetScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(const ShellWorld& world) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts = world.DrawnHandParts();
  const auto add = [&](const std::string& path) { world.AddIfDrawn(parts, path); };
  for (const char* column : {"Table/SideCats/Bonus", "Table/SideCats/Left", "Table/SideCats/Right"}) {
    for (const auto& row : engine.Find(column)->children()) add(row->Path() + "/Background");
  }
  for (const char* part : {"Table/BonusBox/Off", "Table/BonusBox/Armed", "Table/Bar"}) add(part);
  return parts;
}

TEST(SkarnetFrameTest, TheFramesColumnKeepsOffTheHandsSideCategoriesAndBonusBox) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/SideCats/Left"), nullptr);
    EXPECT_FALSE(engine.Find("Table/SideCats/Left")->children().empty());
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    // The full bet by mouse: Bet Max bets ten a hand, which arms the jokers, and deals.
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    ASSERT_NE(Poker::Skarnet::SkarnetBonusManager::Instance(), nullptr);
    EXPECT_TRUE(Poker::Skarnet::SkarnetBonusManager::Instance()->bonusBetActive);
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::Skarnet}, [] { Poker::Skarnet::RegisterScenes(); }, check);
}

}  // namespace

// Tavernix Poker launched from the hub in the game frame: the frame's column stands clear of the hands, their
// ladders, the side columns and the bars on every screen shape, and bonus rounds played by mouse at the full bet
// light the ladders' box and move the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tavernix/TavernixBonusManager.h"
#include "poker/games/tavernix/TavernixScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(const ShellWorld& world) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts = world.DrawnHandParts();
  const auto add = [&](const std::string& path) { world.AddIfDrawn(parts, path); };
  for (const char* column : {"Table/SideCats/Left", "Table/SideCats/Right"}) {
    for (const auto& row : engine.Find(column)->children()) add(row->Path() + "/Background");
  }
  for (const char* part : {"Table/SideCats/BonusBoxOff", "Table/SideCats/BonusBoxOn", "Table/Bar"}) add(part);
  return parts;
}

TEST(TavernixFrameTest, TheFramesColumnKeepsOffTheLaddersAndBonusRoundsPlayByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Hands/Hand0/Ladder"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    const auto* ladders = Poker::Tavernix::TavernixBonusManager::Instance();
    ASSERT_NE(ladders, nullptr);
    EXPECT_TRUE(ladders->bonusBetActive);
    EXPECT_TRUE(engine.IsDrawn("Table/SideCats/BonusBoxOn"));
    keepsClear("after bonus rounds");
  };
  ShellWorld::ForEachFramedLaunch({Game::Tavernix}, [] { Poker::Tavernix::RegisterScenes(); }, check);
}

}  // namespace

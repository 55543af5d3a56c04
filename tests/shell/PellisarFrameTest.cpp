// Pellisar Poker opened from the hub in the game frame: the frame's column keeps off the table, the multiplier's
// badge and the full-bet notices, before a round and while a ramped multiplier shows, and a round plays by mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"
#include "poker/games/pellisar/PellisarScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Pellisar::PellisarMultiplierManager;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Multiplier", "Table/Notices"}, size);
}

// Every draw of the active family's table gives m.
void DrawAlways(int m) {
  const Poker::Pellisar::Cell cell({m}, {1});
  const Poker::Pellisar::Row row(cell, cell, cell, cell);
  PellisarMultiplierManager::GetInstance()->multiplierTables[Manager::GetActivePaytable()->family] =
      std::make_shared<const Poker::Pellisar::MultiplierTable>(row, row, row, row);
}

TEST(PellisarFrameTest, TheFramesColumnKeepsOffTheTableAndTheMultiplier) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Notices/BetMaxForMultiplier"));
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    // Every deal holds an ace somewhere in a few rounds; a 10 ramps and stays on show through the draw.
    DrawAlways(10);
    for (int round = 0; round < 20 && PellisarMultiplierManager::GetInstance()->currentMult != 10; ++round) {
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
      if (PellisarMultiplierManager::GetInstance()->currentMult == 10) break;
      ASSERT_TRUE(world.FinishRound());
    }
    ASSERT_EQ(PellisarMultiplierManager::GetInstance()->currentMult, 10);
    {
      SCOPED_TRACE("a ramped multiplier");
      EXPECT_TRUE(engine.IsDrawn("Table/Multiplier/X10"));
      EXPECT_FALSE(engine.IsDrawn("Table/Notices/MultiplierActivated"));  // the badge says it now
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(world.FinishRound());
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Pellisar}, Poker::Pellisar::RegisterScenes, check);
}

}  // namespace

// Tazzeri Poker opened from the hub in the game frame: the frame's column keeps off the table and the multiplier
// columns, before a round and while a bonus deal's multipliers show, and a bonus round plays by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tazzeri/TazzeriListener.h"
#include "poker/games/tazzeri/TazzeriScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Tazzeri::Multiplier;
using Poker::Tazzeri::TazzeriListener;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Multipliers/Hand0", "Table/Multipliers/Hand1", "Table/Multipliers/Hand2"}, size);
}

TEST(TazzeriFrameTest, TheFramesColumnKeepsOffTheTableAndTheMultiplierColumns) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Multipliers/LogoNotBetMax"));
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    // Every draw gives 12: the first paying bonus deal opens all three columns.
    Multiplier::Grid range{}, grid{};
    for (auto& row : range) row.fill(99);
    for (auto& row : grid) row.fill(12);
    TazzeriListener& listener = *TazzeriListener::GetInstance();
    for (int round = 0; round < 40 && !listener.multipliersActive; ++round) {
      listener.multiplierGenerator = Multiplier(range, grid);
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
      if (listener.multipliersActive) break;
      ASSERT_TRUE(world.FinishRound());
    }
    ASSERT_TRUE(listener.multipliersActive);
    engine.Step(90);
    {
      SCOPED_TRACE("the multipliers shown");
      EXPECT_TRUE(engine.IsDrawn("Table/Multipliers/LogoBetMax"));
      EXPECT_EQ(engine.TextOf("Table/Multipliers/Hand2/Multiplier/Face/Value"), "12X");
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(world.FinishRound());
    EXPECT_FALSE(listener.multipliersActive && Manager::GetState() != Poker::GameStateType::WaitingForDeal);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Tazzeri}, Poker::Tazzeri::RegisterScenes, check);
}

}  // namespace

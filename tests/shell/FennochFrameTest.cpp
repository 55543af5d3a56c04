// Fennoch Poker opened from the hub in the game frame: the frame's column keeps off the table and the farm, before
// a round and while a blown bank's multipliers sit on the hands, and a round plays by mouse.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fennoch/FennochBonusManager.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Fennoch::FennochBonusManager;
using Poker::Fennoch::FennochMultiplier;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Farm"}, size);
}

TEST(FennochFrameTest, TheFramesColumnKeepsOffTheTableAndTheFarm) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Farm/Doors/BetMaxForBonus"));
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    // Every bank but a fresh one of 3 blows at once: the first armed deal spreads the left one over the hands.
    FennochBonusManager& banks = *FennochBonusManager::GetInstance();
    banks.multiplierLeft = 7;
    std::array<int, FennochMultiplier::kRows> always{};
    always.fill(1000);
    banks.currentMultiplier = FennochMultiplier(always, {0, 12}, {80, 20}, banks.Rules().accumulationDictionary);
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    engine.Step(240);
    {
      SCOPED_TRACE("the multipliers on the hands");
      EXPECT_FALSE(engine.IsDrawn("Table/Farm/Doors/BetMaxForBonus"));
      EXPECT_EQ(banks.splitHandMultipliers.size(), 3u);
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(world.FinishRound());
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Fennoch}, Poker::Fennoch::RegisterScenes, check);
}

}  // namespace

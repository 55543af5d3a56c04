// Morvane with Brondel opened from the hub in the game frame: the frame's column keeps off the hundred hands, the
// win list and the bar, and a side-bet round plays by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brondel100/Brondel100Scenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

TEST(Brondel100FrameTest, TheFramesColumnKeepsOffTheHandsAndASideBetRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = world.DrawnHandParts();
    parts.emplace_back("Table/Bar");
    {
      SCOPED_TRACE("ready");
      world.ExpectClearOfTheColumn(parts, size);
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    EXPECT_TRUE(Poker::BettingSystem::GetInstance()->IsBonusBetActive(0));  // 5 + 1 on every hand
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Brondel100}, Games::Poker::_MorvaneBrondel::RegisterScenes, check);
}

}  // namespace

// Jundrel Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the bonus
// strip and the bar on every screen shape; a round by mouse at the full bet (5 + 5 a hand) makes the bonus
// eligible and moves the credits, and leaves the table clear of the column too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

TEST(JundrelFrameTest, TheFramesColumnKeepsOffTheHandsAndTheBonusStrip) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      std::vector<std::string> parts = world.DrawnHandParts();
      for (const char* part : {"Table/TopScreen", "Table/BetNag", "Table/Bar"}) world.AddIfDrawn(parts, part);
      world.ExpectClearOfTheColumn(parts, size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    ASSERT_NE(Poker::Jundrel::JundrelBonusListener::GetInstance(), nullptr);
    EXPECT_TRUE(Poker::Jundrel::JundrelBonusListener::GetInstance()->IsBonusEligible());
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::Jundrel}, [] { Poker::Jundrel::RegisterScenes(); }, check);
}

}  // namespace

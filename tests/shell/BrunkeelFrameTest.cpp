// Brunkeel launched from the hub in the game frame: the frame's column stands clear of the hand, the bonus box
// and the bar on every screen shape, the Bet Max nag keeps to the bar's foot, and a round by mouse at the full bet
// (the bonus bet on) moves the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brunkeel/BrunkeelBettingSystem.h"
#include "poker/games/brunkeel/BrunkeelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(const ShellWorld& world) {
  std::vector<std::string> parts;
  for (int slot = 0; slot < 5; ++slot) world.AddIfDrawn(parts, Engine::Str("Cabinet/Hand/Card", slot));
  for (const char* part : {"Cabinet/Top/BonusBox", "Cabinet/Bar/BetMax/BetMaxNag", "Cabinet/Bar/BetFive", "Cabinet/Bar/Deal"}) {
    world.AddIfDrawn(parts, part);
  }
  return parts;
}

TEST(BrunkeelFrameTest, TheFramesColumnKeepsOffTheTableAndAFullBetRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Cabinet/Bonus"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick(Engine::Str("Cabinet/Hand/Card", slot)));
    };
    keepsClear("ready");
    // The nag under Bet Max stands in the bar's foot, its lower border on the screen, under the buttons.
    const Engine::Rect nag = world.RectOf("Cabinet/Bar/BetMax/BetMaxNag");
    EXPECT_GE(nag.yMin(), 2.0f);
    for (const char* button : {"Cabinet/Bar/BetOne", "Cabinet/Bar/BetFive", "Cabinet/Bar/BetMax", "Cabinet/Bar/Deal"})
      EXPECT_FALSE(world.RectOf(button).Overlaps(nag)) << button;
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    EXPECT_TRUE(Poker::Brunkeel::BrunkeelBettingSystem::GetInstance()->IsBonusBetActive());
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::Brunkeel}, [] { Poker::Brunkeel::RegisterScenes(); }, check);
}

}  // namespace

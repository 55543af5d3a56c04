// Vornic Poker and Vornic Bonus Streak launched from the hub in the game frame: the frame's column stands clear
// of the hands, their multiplier graphics (the streak badges), the logo and the bars on every screen shape; a
// round by mouse at the full bet moves the credits and leaves the multipliers beside the hands, clear of the
// column too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

// The table's parts a player looks at: every hand and what stands in it, the logo and the two bars.
std::vector<std::string> TableParts(const ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  const auto add = [&](const std::string& path) { world.AddIfDrawn(parts, path); };
  for (const char* part : {"Table/Top/LogoActive", "Table/Top/LogoInactive", "Table/Bar", "Table/Pays"}) add(part);
  return parts;
}

TEST(VornicFrameTest, TheFramesColumnKeepsOffTheHandsAndTheirMultipliers) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(world), size);
      for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card" + std::to_string(slot)));
    };
    keepsClear("ready");
    // The full bet by mouse: Bet Max bets ten a hand and deals.
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    const auto* listener = Engine::GameObject::FindObjectOfType<Poker::Vornic::VornicEventListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(engine.IsDrawn("Table/Top/LogoActive"));
    keepsClear("after a round at the full bet");
  };
  ShellWorld::ForEachFramedLaunch({Game::Vornic, Game::VornicBonusStreak}, [] {
    Poker::Vornic::RegisterScenes();
    Poker::VornicBonusStreak::RegisterScenes();
  }, check);
}

}  // namespace

// The split-card game launched from the hub: inside the game frame its five hands stand clear of the frame's column
// (header and option rows) on every screen shape, every card slot and banner on screen, and a round by mouse moves
// the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/viltaro/ViltaroScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

TEST(ViltaroFrameTest, InTheFrameTheFiveHandsStandClearOfTheColumn) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    std::vector<std::string> parts;
    for (int hand = 0; hand < 5; ++hand) {
      for (const char* part : {"Card0", "Card4", "Banner"}) parts.push_back(Engine::Str("Table/Hands/Hand", hand, "/", part));
    }
    // Every card slot and banner wholly on the screen, with no slack at its edges.
    world.ExpectClearOfTheColumn(parts, size, 0);
    EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card0"));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Viltaro}, Poker::Viltaro::RegisterScenes, check);
}

}  // namespace

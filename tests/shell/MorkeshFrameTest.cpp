// Morkesh Poker opened from the hub in the game frame: the frame's column keeps off the table, and a round plays
// by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

// Paths of the frame's controls, each tested on its own against each table part, so a failure
// names the exact pair that overlaps.
constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

TEST(MorkeshFrameTest, TheGameOpensFromTheHubClearOfTheFramesColumnAndPlaysARound) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    // Finding Hand0 also proves that its parent Table/Hands exists, which the loop below
    // dereferences.
    ASSERT_NE(engine.Find("Table/Hands/Hand0"), nullptr);
    std::vector<std::string> parts;
    for (const auto& child : engine.Find("Table/Hands")->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
    // The bar and the top are added without asking whether they are drawn, unlike the hands.
    for (const char* part : {"Table/Bar", "Table/Top"}) parts.emplace_back(part);
    for (const std::string& part : parts) {
      const Engine::Rect rect = world.RectOf(part);
      // One unit of slack is allowed on each side: at a width of 1000, a right edge at 1001 passes
      // and one at 1002 fails.
      EXPECT_TRUE(rect.xMin() >= -1 && rect.yMin() >= -1 && rect.xMax() <= size.width + 1 && rect.yMax() <= size.height + 1)
          << part;
      for (const char* control : kColumn) {
        // Controls that are not drawn are skipped, as their rectangles cover nothing the player
        // sees.
        if (engine.IsDrawn(control)) {
          EXPECT_FALSE(world.RectOf(control).Overlaps(rect)) << control << " on " << part;
        }
      }
    }
    // Read before the round so the later comparison spans both bet and payout; a net gain and a
    // net loss both pass.
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Morkesh}, Poker::Morkesh::RegisterScenes, check);
}

}  // namespace

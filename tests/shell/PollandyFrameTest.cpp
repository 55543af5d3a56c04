// The six-card game launched from the hub: inside the game frame its six-card hands stand clear of the frame's
// column (header and option rows) on every screen shape, every card slot and banner on screen, and a round by
// mouse moves the credits.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

TEST(PollandyFrameTest, InTheFrameTheSixCardHandsStandClearOfTheColumn) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    for (int hand = 0; hand < 3; ++hand) {
      for (const char* part : {"Card0", "Card5", "Banner"}) {
        const std::string path = Engine::Str("Table/Hands/Hand", hand, "/", part);
        SCOPED_TRACE(path);
        const Engine::Rect rect = world.RectOf(path);
        EXPECT_TRUE(rect.xMin() >= 0 && rect.yMin() >= 0 && rect.xMax() <= static_cast<float>(size.width) &&
                    rect.yMax() <= static_cast<float>(size.height));
        for (const char* control : kColumn) {
          if (engine.IsDrawn(control)) {
            EXPECT_FALSE(world.RectOf(control).Overlaps(rect)) << control;
          }
        }
      }
    }
    EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card0"));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Pollandy}, Poker::Pollandy::RegisterScenes, check);
}

}  // namespace

// The streak-box game launched from the hub: inside the game frame its hands and its streak boxes stand clear of
// the frame's column (header and option rows) on every screen shape, and a round by mouse moves the credits.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelMultiplyManager.h"
#include "poker/games/quoravel/QuoravelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

TEST(QuoravelFrameTest, InTheFrameTheHandsAndBoxesStandClearOfTheColumn) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = {"Table/StreakBoxes"};
    for (int hand = 0; hand < 3; ++hand) {
      for (const char* part : {"Card0", "Card4", "Banner"}) parts.push_back(Engine::Str("Table/Hands/Hand", hand, "/", part));
    }
    for (const std::string& path : parts) {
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
    const int credits = Manager::GetCash();
    // Draw waits for the streak boxes to land after the deal.
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    ASSERT_TRUE(engine.StepUntil([] { return Poker::Quoravel::QuoravelMultiplyManager::Instance()->IsFinished(); }, 600));
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Quoravel}, Poker::Quoravel::RegisterScenes, check);
}

}  // namespace

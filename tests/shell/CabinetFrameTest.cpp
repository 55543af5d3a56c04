// The single-hand cabinet launched from the hub: inside the game frame its hand moves right of the frame's column
// (header and option rows), every card takes its own click on every screen shape, and a round by mouse moves the
// credits; opened alone the hand stands at the screen's centre.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

TEST(CabinetFrameTest, InTheFrameTheHandStandsClearOfTheColumn) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(Poker::FramedTableLayout::Current(), nullptr);
    EXPECT_TRUE(Poker::FramedTableLayout::Current()->Framed());
    for (int slot = 0; slot < 5; ++slot) {
      const std::string card = Engine::Str("Cabinet/Hand/Card", slot);
      const Engine::Rect rect = world.RectOf(card);
      EXPECT_TRUE(rect.xMin() >= 0 && rect.xMax() <= static_cast<float>(size.width)) << card;
      EXPECT_TRUE(world.TakesItsClick(card)) << card;
      for (const char* control : kColumn) {
        if (engine.IsDrawn(control)) {
          EXPECT_FALSE(world.RectOf(control).Overlaps(rect)) << control << " on " << card;
        }
      }
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Ostrel}, Poker::Ostrel::RegisterScenes, check);
}

TEST(CabinetFrameTest, AloneTheHandStandsAtTheCentre) {
  ShellWorld world;
  Poker::Ostrel::RegisterScenes();
  Engine::SceneManager::LoadScene(Poker::Ostrel::kOstrelRoot);
  world.engine.Step(3);
  ASSERT_NE(Poker::FramedTableLayout::Current(), nullptr);
  EXPECT_FALSE(Poker::FramedTableLayout::Current()->Framed());
  EXPECT_NEAR(world.RectOf("Cabinet/Hand").center().x, Engine::Screen::width() / 2.0f, 1);
  EXPECT_NEAR(world.RectOf("Cabinet/Pays").center().x, Engine::Screen::width() / 2.0f, 1);
}

}  // namespace

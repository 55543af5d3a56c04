// Vornic Wheel launched from the hub in the game frame: the frame's column stands clear of the hands (their
// SPIN badges, wheel marks and won-segment pictures), the logo, the bars, the press-to-spin prompt and the wheel
// in view on every screen shape; a round by mouse moves the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelScenes.h"
#include "poker/games/vornicwheel/VornicWheelWheel.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

void ExpectClear(ShellWorld& world, ShellWorld::ScreenSize size, const std::vector<std::string>& parts) {
  EXPECT_FALSE(parts.empty());
  world.ExpectClearOfTheColumn(parts, size);
}

// Every hand and what stands in it (shown for the look), the logo, the bars and the prompt.
std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  for (const auto& hand : engine.Find("Table/Hands")->children()) {
    add(hand->Path());
    for (const auto& part : hand->children()) add(part->Path());
    for (const char* mark : {"/Spin", "/WheelSpin", "/WheelWin/Picture/Award1"}) add(hand->Path() + mark);
  }
  for (const char* part : {"Table/Top/LogoActive", "Table/Top/LogoInactive", "Table/Bar", "Table/PressToSpin"}) add(part);
  return parts;
}

void ShowMarks(Engine::Testing::Harness& engine, bool shown) {
  for (const auto& hand : engine.Find("Table/Hands")->children()) {
    for (const char* mark : {"Spin", "WheelSpin", "WheelWin/Picture", "WheelWin/Picture/Award1"}) {
      if (Engine::GameObject* object = hand->Find(mark)) object->SetActive(shown);
    }
  }
  if (Engine::GameObject* prompt = engine.Find("Table/PressToSpin")) prompt->SetActive(shown);
}

TEST(VornicWheelFrameTest, TheFramesColumnKeepsOffTheHandsTheirMarksAndTheWheel) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    {
      SCOPED_TRACE("ready, every mark shown");
      ShowMarks(engine, true);
      engine.Step();
      ASSERT_TRUE(engine.IsDrawn("Table/PressToSpin"));
      ASSERT_TRUE(engine.IsDrawn("Table/Hands/Hand0/WheelWin/Picture/Award1"));
      ExpectClear(world, size, TableParts(engine));
      ShowMarks(engine, false);
    }
    auto* dealer = Poker::VornicWheel::VornicWheelDealingSystem::GetInstance();
    ASSERT_NE(dealer, nullptr);
    auto* wheel = dynamic_cast<Poker::VornicWheel::VornicWheelWheel*>(dealer->Wheel.Get());
    ASSERT_NE(wheel, nullptr);
    wheel->hide(false);
    wheel->spinWithAmount(7, 2000);
    ASSERT_TRUE(engine.StepUntil([wheel] { return wheel->state == 3; }, 1200));
    {
      SCOPED_TRACE("the wheel in view");
      ExpectClear(world, size, {"Table/Wheel/Background", "Table/Wheel/Pointer/Arrow"});
    }
    wheel->state = 0;
    wheel->hide(true);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::VornicWheel}, [] { Poker::VornicWheel::RegisterScenes(); }, check);
}

}  // namespace

// The wheel games launched from the hub: inside the game frame the frame's column (header and option rows) stands
// clear of every part of the table (hands, badges and banners, the wheel-bonus lane's guide, reminder and prompt,
// the progressive game's meters, the bar) and of the wheel in view, on every screen shape, for a visitor and a
// signed-in player; a round by mouse moves the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixScenes.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/sulvane/SulvaneScenes.h"
#include "poker/games/sulvane/SulvaneWheel.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

// The table's parts on screen now: each hand's parts, the lane's panels, the wheel's, the bars.
std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  for (const char* holder : {"Table/Hands", "Table/Lane", "Table/Meters"}) {
    const Engine::GameObject* holderObject = engine.Find(holder);
    if (holderObject == nullptr) continue;
    for (const auto& child : holderObject->children()) {
      add(child->Path());
      for (const auto& part : child->children()) add(part->Path());
    }
  }
  for (const char* part : {"Table/Wheel/Background", "Table/Wheel/Pointer/Arrow", "Table/Wheel/Pointer/Message",
                           "Table/Bar", "Table/Top"})
    add(part);
  return parts;
}

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  Engine::Testing::Harness& engine = world.engine;
  const std::vector<std::string> parts = TableParts(engine);
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(WheelFrameTest, TheFramesColumnKeepsOffTheTableAndTheWheel) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Lane/BetNag") || engine.IsDrawn("Table/Meters/BetNag"));
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    // The wheel comes into view beside the copies and goes again.
    Poker::Fendrix::FendrixDealingSystem* dealer = Poker::Fendrix::FendrixDealingSystem::GetInstance();
    ASSERT_NE(dealer, nullptr);
    dealer->SpinPressed();
    // The progressive wheel waits for a swipe once it is in view; the scene may start it without one.
    if (auto* progressive = dynamic_cast<Poker::Sulvane::SulvaneWheel*>(dealer->Wheel.Get())) {
      ASSERT_TRUE(engine.StepUntil([progressive] { return progressive->_waitingForInput; }, 600));
      progressive->SetSpinState();
    }
    ASSERT_TRUE(engine.StepUntil([dealer] { return dealer->Wheel->state == 3; }, 1200));
    {
      SCOPED_TRACE("the wheel in view");
      ASSERT_TRUE(engine.IsDrawn("Table/Wheel/Face"));
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(engine.StepUntil([dealer] { return dealer->Wheel->state == 0; }, 1200));
    EXPECT_FALSE(engine.IsDrawn("Table/Wheel/Face"));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  const auto registerScenes = [] {
    Poker::Fendrix::RegisterScenes();
    Poker::Sulvane::RegisterScenes();
  };
  ShellWorld::ForEachFramedLaunch({Game::Fendrix, Game::Sulvane}, registerScenes, check);
}

}  // namespace

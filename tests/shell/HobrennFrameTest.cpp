// Hobrenn Up Poker opened from the hub in the game frame: the frame's column keeps off the hands and the rack,
// Bet Max lights the rack, and a round plays by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Hobrenn::HobrennBonusManager;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts;
  for (const char* holder : {"Table/Hands", "Table/Rack", "Table/WinPanel"}) {
    const Engine::GameObject* object = engine.Find(holder);
    ASSERT_NE(object, nullptr) << holder;
    for (const auto& child : object->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  for (const char* part : {"Table/Bar", "Table/Top"}) parts.emplace_back(part);
  if (engine.IsDrawn("Table/BetNag")) parts.emplace_back("Table/BetNag");
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(HobrennFrameTest, TheFramesColumnKeepsOffTheRackAndARoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    EXPECT_TRUE(HobrennBonusManager::BonusAvailable());
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
    {
      SCOPED_TRACE("rack lit");
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(world.FinishRound());
    {
      // Hand 0's result and the lines of the win panel after the draw.
      SCOPED_TRACE("panel after the draw");
      ExpectClearOfTheColumn(world, size);
    }
    // Ten hands at a time from one hand, by the panel's own button.
    ASSERT_TRUE(engine.Click(world.Bar("SelectHands")));
    ASSERT_TRUE(engine.Click(world.Bar("SelectHands10")));
    EXPECT_EQ(Poker::BettingSystem::GetInstance()->GetHandsBet(), 10);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Hobrenn}, Poker::Hobrenn::RegisterScenes, check);
}

}  // namespace

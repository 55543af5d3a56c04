// Crandish Poker launched from the hub in the game frame: the frame's column stands clear of the three hands, their
// signs and plates, the sign row and the bar on every screen shape, before and after a bonus deal, and the bonus
// round plays by mouse: the featured hand at the main position, a swap, then Draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Crandish::CrandishBonusManager;
using Poker::Crandish::CrandishPlayScreenInterfaceBehaviour;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  world.AddIfDrawn(parts, "Table/Crandish/BetNag");
  world.AddIfDrawn(parts, "Table/Crandish/Guides");
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(CrandishFrameTest, TheFramesColumnKeepsOffTheHandsAndABonusRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Hands/Hand2/LeftBanner"), nullptr);
    {
      SCOPED_TRACE("ready");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));  // 5 + 5 on every hand deals the bonus round at once
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    CrandishBonusManager& bonus = *CrandishBonusManager::GetInstance();
    ASSERT_TRUE(bonus.IsBonusActive());
    EXPECT_EQ(bonus.GetCurrentHandPosition(bonus.crandishIndex), 0);
    {
      SCOPED_TRACE("dealt");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    ASSERT_TRUE(engine.StepUntil([&] { return !bonus.IsSwappingHands(); }, 600));
    ASSERT_TRUE(engine.Click("Table/Hands/SwapTo1"));
    EXPECT_NE(bonus.GetCurrentHandPosition(bonus.crandishIndex), 0);
    ASSERT_TRUE(engine.StepUntil([] {
      return CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance()->buttonDraw->interactable &&
             !CrandishBonusManager::GetInstance()->IsSwappingHands();
    }, 1200));
    ASSERT_TRUE(world.FinishRound());
    EXPECT_EQ(bonus.currentHandIndices, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Crandish}, [] { Poker::Crandish::RegisterScenes(); }, check);
}

}  // namespace

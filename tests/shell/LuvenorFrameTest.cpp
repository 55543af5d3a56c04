// Luvenor Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the mini
// hands and the bar on every screen shape, and full-bet rounds played by mouse move the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"
#include "poker/games/luvenor/LuvenorScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  for (const char* holder : {"Table/Hands", "Table/Minis"}) {
    for (const auto& child : engine.Find(holder)->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(LuvenorFrameTest, TheFramesColumnKeepsOffTheMinisAndFullBetRoundsPlayByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Minis/Mini11"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(engine), size);
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_EQ(Poker::Luvenor::Luvenor_BettingSystem::GetInstance()->getBonusIndex(), 2);
      // A Draw press during the copying show only completes the copying: the round draws once it has ended.
      ASSERT_TRUE(engine.StepUntil([] {
        const auto* screen = Poker::Luvenor::Luvenor_PlayScreen::GetInstance();
        return Manager::GetState() == Poker::GameStateType::WaitingForDraw && !screen->showingAces;
      }, 3000));
      ASSERT_TRUE(world.FinishRound());
    }
    EXPECT_NE(Manager::GetCash(), credits);
    keepsClear("after full-bet rounds");
  };
  ShellWorld::ForEachFramedLaunch({Game::Luvenor}, [] { Poker::Luvenor::RegisterScenes(); }, check);
}

}  // namespace

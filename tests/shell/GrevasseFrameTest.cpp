// Grevasse Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the
// guides, the card-turn box and the bar on every screen shape, and a full-bet round with a turn is played by mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Grevasse::GrevasseBonusFeature;

std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  for (const char* holder : {"Table/Hands", "Table/Guides"}) {
    for (const auto& child : engine.Find(holder)->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  for (const char* part : {"Table/Flip", "Table/Bar"}) parts.emplace_back(part);
  return parts;
}

TEST(GrevasseFrameTest, TheFramesColumnKeepsOffTheTableAndATurnRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Flip/Active/FlipButton"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(engine), size);
    };
    keepsClear("ready");
    const int credits = Manager::GetCash();
    // Tracked play deals from the seeded packs: full-bet rounds until one offers a turn.
    bool turned = false;
    for (int round = 0; round < 12 && !turned; ++round) {
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
      ASSERT_TRUE(engine.StepUntil([] { return !GrevasseBonusFeature::Instance()->Flipping(); }, 300));
      turned = GrevasseBonusFeature::Instance()->LastRoundFlipped();
      if (turned) {
        keepsClear("turned");
        ASSERT_TRUE(engine.Click("Table/Flip/Active/UnflipButton"));
        ASSERT_TRUE(engine.StepUntil([] { return !GrevasseBonusFeature::Instance()->Flipping(); }, 300));
        ASSERT_TRUE(engine.Click("Table/Flip/Active/FlipButton"));
      }
      ASSERT_TRUE(world.FinishRound());
    }
    EXPECT_TRUE(turned);
    EXPECT_NE(Manager::GetCash(), credits);
    keepsClear("after the round");
  };
  ShellWorld::ForEachFramedLaunch({Game::Grevasse}, [] { Poker::Grevasse::RegisterScenes(); }, check);
}

}  // namespace

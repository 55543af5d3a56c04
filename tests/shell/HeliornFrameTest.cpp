// Heliorn Poker launched from the hub in the game frame: the frame's column stands clear of the hands and the
// feature's indicator on every screen shape, and full-bet rounds are played by mouse until the feature deals a
// round, whose fifth card is then stepped before the draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornDealingSystem.h"
#include "poker/games/heliorn/HeliornScenes.h"
#include "tests/poker/games/HeliornMaps.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Heliorn::HeliornDealingSystem;

std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  for (const auto& child : engine.Find("Table/Hands")->children()) {
    if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
  }
  for (const char* part : {"Table/Heliorn", "Table/Bar"}) parts.emplace_back(part);
  return parts;
}

TEST(HeliornFrameTest, TheFramesColumnKeepsOffTheTableAndAFeatureRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Heliorn/Stage2/Next"), nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      world.ExpectClearOfTheColumn(TableParts(engine), size);
    };
    keepsClear("ready");
    bool featured = false;
    for (int round = 0; round < 30 && !featured; ++round) {
      ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
      ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
      auto* dealer = dynamic_cast<HeliornDealingSystem*>(Poker::DealingSystem::GetInstance());
      featured = dealer->featureRound && Poker::Heliorn::HeliornBonusBehaviour::Instance()->BonusActive();
      if (featured) {
        keepsClear("feature");
        const Poker::Card dealt = *dealer->GetHand(0)->GetCard(4);
        ASSERT_TRUE(engine.Click("Table/Heliorn/Stage2/Next"));
        EXPECT_FALSE(dealer->GetHand(0)->GetCard(4)->Matches(dealt));
      }
      ASSERT_TRUE(world.FinishRound());
    }
    EXPECT_TRUE(featured);
    keepsClear("after the rounds");
  };
  ShellWorld::ForEachFramedLaunch(
      {Game::Heliorn},
      [] {
        Poker::Heliorn::RegisterScenes();
        HeliornTesting::RegisterMaps(Poker::GameType::Jacks);
      },
      check);
}

}  // namespace

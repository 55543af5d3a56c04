// Melquade Poker opened from the hub in the game frame: the frame's column keeps off the hands, the side
// categories and the bonus box; a round at the full bet awards an offer, the player taps the box by mouse to
// apply it, and every hand draws with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/melquade/MelquadeBonusManager.h"
#include "poker/games/melquade/MelquadeScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Melquade::MelquadeBonusManager;

// Collects paths of what is on the table at this moment, then hands them to the world's check of
// the same name. The list is rebuilt on each call, so parts that appear or vanish between two
// calls are picked up. Table/Hands and both side columns must exist, since their children are read
// without a null test.
void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    // A path that is absent or not drawn is dropped, so optional parts can be listed freely.
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  for (const auto& hand : engine.Find("Table/Hands")->children()) {
    add(hand->Path());
    for (const auto& part : hand->children()) add(part->Path());
  }
  for (const char* column : {"Table/SideCats/Left", "Table/SideCats/Right"}) {
    for (const auto& row : engine.Find(column)->children()) add(row->Path() + "/Background");
  }
  for (const char* part : {"Table/BonusBox", "Table/OfferRate", "Table/Bar"}) add(part);
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(MelquadeFrameTest, TheColumnKeepsOffTheTableAndATapAppliesTheOffer) {
  // An ASSERT that fails leaves this lambda only, not the test body around it.
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/SideCats/Left"), nullptr);
    // With no rows in the column, the clearance check would pass without testing any category
    // there.
    EXPECT_FALSE(engine.Find("Table/SideCats/Left")->children().empty());
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size);
    }
    MelquadeBonusManager& bonus = *MelquadeBonusManager::Instance();
    // Set before the Bet Max click, because that click starts the deal the rate has to affect.
    bonus.multiplierWinRate = 1;  // this deal awards
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 2000));
    ASSERT_EQ(bonus.currentOfferedMultiplier, 2);
    ASSERT_TRUE(engine.Click("Table/BonusBox"));
    engine.Step(2);
    EXPECT_TRUE(bonus.wasMultiplierUsed);
    EXPECT_TRUE(engine.IsDrawn("Table/BonusBox/Applied"));
    {
      SCOPED_TRACE("an applied offer");
      ExpectClearOfTheColumn(world, size);
    }
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    // The multiplier is read while the hands are drawing, before the round ends and the offer
    // returns to 0.
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::Drawing; }, 2000));
    engine.Step(1);
    // The offer of 2 must reach hands 0, 1 and 2; a failure prints the hand's index.
    for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHand(hand)->Multiplier, 2) << hand;
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 8000));
    EXPECT_EQ(bonus.currentOfferedMultiplier, 0);
  };
  ShellWorld::ForEachFramedLaunch({Game::Melquade}, Poker::Melquade::RegisterScenes, check);
}

}  // namespace

// Ardemon Poker opened from the hub in the game frame: the frame's column keeps off the table, and a round dealt
// three aces (picked on the engine's pick board) at the full bet wins the Bronze wheel, which comes in after the
// round's pay, is swiped by mouse, and pays its prize onto the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"
#include "poker/games/ardemon/ArdemonScenes.h"
#include "poker/games/ardemon/ArdemonWheel.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Ardemon::ArdemonBonusManager;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top"}) parts.emplace_back(part);
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(ArdemonFrameTest, ThreeAcesDealtAtTheFullBetWinBronzeWhichIsSwipedAndPays) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    for (const char* suit : {"Spades", "Hearts", "Diamonds"})
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("PickBoard/Rows/", suit, "/Card12"))));  // three aces
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Hearts/Card11")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Clubs/Card2")));
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    ArdemonBonusManager* bonus = ArdemonBonusManager::GetInstance();
    ASSERT_EQ(bonus->currentActiveWheel, ArdemonBonusManager::WheelType::Bronze);
    for (int slot : {0, 1, 2}) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    Poker::Ardemon::ArdemonWheel* bronze = bonus->wheels[0].Get();
    ASSERT_TRUE(engine.StepUntil([&] { return bronze->handSwipeAnimator->gameObject()->activeSelf(); }, 3000));
    const int paid = Manager::GetCash() - credits;
    EXPECT_GE(paid, 3 * 15);  // three aces on every hand at 5 coins
    ExpectClearOfTheColumn(world, size);
    // The swipe: down over the right half of the wheel's face.
    ASSERT_TRUE(engine.Drag(world.TablePath("WheelsBackground/BronzeWheel/SwipeArea"), {40, -120}));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
    const int prize = Manager::GetGameSpecificWinnings();
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Manager::GetCash(), credits + paid + prize);
  };
  ShellWorld::ForEachFramedLaunch({Game::Ardemon}, Poker::Ardemon::RegisterScenes, check);
}

}  // namespace

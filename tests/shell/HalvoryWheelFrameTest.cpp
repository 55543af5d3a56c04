// HalvoryWheel Poker opened from the hub in the game frame: the frame's column keeps off the table, the bonus box
// and the side rows, and a round in training play with a wheel forced on the pick board is dealt by Bet Max,
// shows the wheel on its bonus card, draws, raises the wheel, is swiped by mouse and pays the prize onto the
// credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"
#include "poker/games/halvorywheel/HalvoryWheelScenes.h"
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::HalvoryWheel::HalvoryWheel_WheelController;
using Poker::HalvoryWheel::HalvoryWheelDealer;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top", "Table/HalvoryWheel/BonusBox", "Table/HalvoryWheel/SideCats"}) {
    parts.emplace_back(part);
  }
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(HalvoryWheelFrameTest, AForcedWheelIsDealtDrawnSwipedAndPaid) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/1000")));
    // Nothing to hold (2, 3, 4, 7, 9 of mixed suits), so training play lets the draw take all five.
    for (const char* card : {"Spades/Card0", "Hearts/Card1", "Clubs/Card2", "Diamonds/Card5", "Hearts/Card7"}) {
      ASSERT_TRUE(engine.Click(world.TablePath(std::string("PickBoard/Rows/") + card)));
    }
    // The fifth pick closes the board.
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return HalvoryWheelDealer::_instance()->BonusDealPause; }, 600));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 1200));
    const int bet = credits - Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    HalvoryWheel_WheelController* wheel = HalvoryWheel_WheelController::_instance();
    ASSERT_TRUE(engine.StepUntil([wheel] { return wheel->listening; }, 3000));
    // The swipe: down and to the right across the wheel's face.
    const Engine::Vector2 from = engine.ScreenCenterOf(world.TablePath("HalvoryWheelWheel/Disc/Face"));
    engine.PointerDown(from);
    engine.Step();
    engine.PointerMove(from + Engine::Vector2{60, -80});
    engine.Step();
    engine.PointerUp(from + Engine::Vector2{60, -80});
    engine.Step(2);
    EXPECT_FALSE(wheel->listening);
    EXPECT_EQ(wheel->_direction, Poker::HalvoryWheel::Direction::Clockwise);
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), 1000);
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
    engine.Step(900);  // the roll-up
    EXPECT_GE(Manager::GetCash(), credits - bet + 1000);
    ExpectClearOfTheColumn(world, size);
  };
  ShellWorld::ForEachFramedLaunch({Game::HalvoryWheel}, Poker::HalvoryWheel::RegisterScenes, check);
}

}  // namespace

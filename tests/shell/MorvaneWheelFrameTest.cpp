// The hundred-hand wheel game opened from the hub in the game frame: the frame's column keeps off the hundred hands,
// the rows' plates and the bar, and a Bet Max round of four aces (picked on the engine's pick board) held on every
// hand fills every row to x10, spins its ten wheels by swipes of the mouse and pays them with the hands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using namespace Games::Poker::MorvaneWheel;

TEST(MorvaneWheelFrameTest, FourAcesAtBetMaxSpinTenWheelsBySwipesClearOfTheColumn) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = world.DrawnHandParts();
    parts.emplace_back("Table/Bar");
    for (int row = 0; row < 10; ++row) parts.emplace_back(Engine::Str("Table/MorvaneWheel/Rows/Row", row, "/Plate"));
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    for (const char* suit : {"Spades", "Hearts", "Diamonds", "Clubs"})
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("PickBoard/Rows/", suit, "/Card12"))));  // four aces
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Hearts/Card11")));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    auto* wheel = MorvaneWheelWheelController::Instance();
    ASSERT_NE(wheel, nullptr);
    int spins = 0;
    while (spins < 12) {
      if (!engine.StepUntil([&] { return wheel->WheelClickActive || Manager::GetState() == Poker::GameStateType::WaitingForDeal; },
                            60 * 30) ||
          !wheel->WheelClickActive)
        break;
      if (spins == 0) {
        // The plates show every row's x10 beside the grid, clear of the column.
        for (int row = 0; row < 10; ++row) EXPECT_EQ(MorvaneWheelMultiplierManager::Instance()->handRowsMultiplier[static_cast<size_t>(row)], 10);
        SCOPED_TRACE("wheel in");
        world.ExpectClearOfTheColumn(parts, size);
      }
      ASSERT_TRUE(engine.Drag(world.TablePath("MorvaneWheel/Wheel/Disc"), {110, 90}));
      ++spins;
    }
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
    EXPECT_EQ(spins, 10);
    const int prizes = Manager::GetGameSpecificWinnings();
    EXPECT_GT(prizes, 0);
    int hands = 0;
    for (int hand = 0; hand < 100; ++hand) hands += Poker::DealingSystem::GetInstance()->GetHandWin(hand);
    EXPECT_GT(hands, 0);
    EXPECT_EQ(Manager::GetCash(), credits - 600 + hands + prizes);
  };
  ShellWorld::ForEachFramedLaunch({Game::MorvaneWheel}, Games::Poker::MorvaneWheel::RegisterScenes, check);
}

}  // namespace

// Super Glendor Jackpots opened from the hub in the game frame: the frame's column keeps off the table, and a
// round with four aces forced from the pick board's jackpot button is played by mouse: the draw, the three spins
// (hand 2's landing on the jackpot) and the count-up of the hands' pays and the wheels' values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::SuperGlendorJackpots::SuperGlendorJackpotBonusManager;
using Poker::SuperGlendorJackpots::SuperGlendorJackpotSplitHandInterface;

// Plays one forced jackpot round through its three wheels and checks the credits at the end. View
// fetches a hand's interface from the dealing system, and the test uses it to follow that hand's
// spin button, wheel and win amount. The hands are spun strictly in order, 0 to 2, each wait
// depending on the wheel before it. The cast is dereferenced unchecked, so View needs a dealt
// table whose hands use this interface.
SuperGlendorJackpotSplitHandInterface& View(int hand) {
  return *dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(Poker::DealingSystem::GetInstance()->GetHand(hand)->GetInterface());
}

TEST(SuperGlendorJackpotsFrameTest, ForcedFourAcesAndTheJackpotOnHandTwoPlayByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = world.DrawnHandParts();
    for (const char* part : {"Table/Bar", "Table/Top", "Table/Guides/Guide0", "Table/Guides/Guide8", "Table/Jackpot"})
      parts.emplace_back(part);
    world.ExpectClearOfTheColumn(parts, size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    // Training has to be on first, as tracked play has no pick button; the forcing button is then
    // reached on the opened board.
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/ForceJackpot")));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    engine.Step(3);
    // Holds slots 0 to 3, where the forced aces lie, before the draw.
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    for (int hand = 0; hand < 3; ++hand) {
      // A hand is ready when its button is active, its wheel is revealed and the previous wheel is
      // hidden again. The test for hand 0 comes first so that View(-1) is never asked for.
      ASSERT_TRUE(engine.StepUntil(
          [hand] { return View(hand).spinButton->gameObject()->activeSelf() && View(hand).wheel->IsWheelRevealed() &&
                          (hand == 0 || !View(hand - 1).wheel->IsWheelRevealed()); },
          1200)) << "hand " << hand;
      engine.Step(30);
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Wheels/Wheel", hand, "/Spin")))) << "hand " << hand;
      // The win amount appears once the spin has paid out, so the next hand is not waited for
      // before then.
      ASSERT_TRUE(engine.StepUntil([hand] { return static_cast<bool>(View(hand).winAmountInstance); }, 900));
    }
    const auto& wheel = *View(2).wheel;
    EXPECT_EQ(wheel.chosenValue, 20000) << "the forced jackpot lands on the third hand";
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 6000));
    const int hands = Poker::DealingSystem::GetInstance()->GetGameWinnings(false);
    EXPECT_EQ(Manager::GetCash(), credits - 18 + hands);
    // The floor is 20,000 for the jackpot plus 125 for each of the three hands, 20,375 in all. It
    // is a lower bound because the values of the other two wheels are not forced.
    EXPECT_GE(hands, 20000 + 3 * 125);
    // The segments are added only now because they were not shown when the list was first built.
    for (int hand = 0; hand < 3; ++hand) parts.push_back(Engine::Str("Table/WinSegment", hand));  // shown now
    world.ExpectClearOfTheColumn(parts, size);
  };
  ShellWorld::ForEachFramedLaunch({Game::SuperGlendorJackpots}, Poker::SuperGlendorJackpots::RegisterScenes, check);
}

}  // namespace

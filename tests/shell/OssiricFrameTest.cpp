// Ossiric Poker opened from the hub in the game frame: the table, its eights lane and the wheel's prompt keep off
// the frame's column, and a round dealt three eights (picked on the engine's pick board) at the full bet is played
// by mouse: the eights rows pay, the prompt is pressed, the wheel turns, and its win reaches the credits before
// the round is released, with the Three 8s category blinking after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricBonusPaycat.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Ossiric::OssiricBonusManager;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top", "Table/EightsLane/Logo", "Table/EightsLane/EightsPanel", "Table/EightsLane/WheelSign"})
    parts.emplace_back(part);
  world.AddIfDrawn(parts, "Table/SpinPrompt");
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(OssiricFrameTest, ThreeEightsDealtAtTheFullBetPayTheEightsRowAndSpinTheWheelWhoseWinReachesTheCredits) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    for (const char* suit : {"Spades", "Hearts", "Diamonds"})
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("PickBoard/Rows/", suit, "/Card6"))));  // three eights
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Hearts/Card11")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Clubs/Card10")));
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    OssiricBonusManager* bonus = OssiricBonusManager::Instance();
    ASSERT_TRUE(bonus->BonusInitiated);
    EXPECT_EQ(Poker::DealingSystem::GetInstance()->Hands[0]->GetResult(), Poker::HandResultType::ThreeEights);
    // The trainer takes the three eights as the best hold.
    for (int slot : {0, 1, 2}) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&] { return engine.IsInteractable(world.TablePath("SpinPrompt")); }, 3000));
    const int paid = Manager::GetCash() - credits;
    const int threeEights = Manager::GetActivePaytable()->CalculateWinnings(Poker::HandResultType::ThreeEights, 5,
                                                                            Poker::Paytable::PaytableType::Bonus);
    EXPECT_GE(paid, 3 * threeEights);  // the draw may better them
    ExpectClearOfTheColumn(world, size);
    bonus->GaffWheelAward(2);  // training play takes forced awards: segment 2, 888
    ASSERT_TRUE(engine.Click(world.TablePath("SpinPrompt")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
    EXPECT_EQ(bonus->wheelWins, 888);
    EXPECT_EQ(Manager::GetCash(), credits + paid + 888);
    auto* cat = engine.Find(world.TablePath("EightsLane/EightsPanel/ThreeEights"))->GetComponent<Poker::Ossiric::OssiricBonusPaycat>();
    // Every hand kept three eights at least; where they stayed three, the category blinks.
    if (paid == 3 * threeEights) {
      EXPECT_TRUE(cat->IsFlashing());
    }
  };
  ShellWorld::ForEachFramedLaunch({Game::Ossiric}, Poker::Ossiric::RegisterScenes, check);
}

}  // namespace

// Tramedo Bonus Poker opened from the hub in the game frame: the frame's column keeps off the table, and a round
// with four aces picked on the engine's pick board is played by mouse into the pick bonus, whose board stands over
// the frame (its column included, in tracked play) and takes its clicks, and whose picks reach the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/tramedo/CardBackCredits.h"
#include "poker/games/tramedo/TramedoScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Tramedo::BonusMode;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top", "Table/Guides/Guide0", "Table/Guides/Guide8"}) parts.emplace_back(part);
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(TramedoFrameTest, FourAcesPickedOnTheBoardPlayByMouseIntoThePickBonus) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size);
    // Training play offers the pick board (tracked play never does).
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    for (const char* suit : {"Spades", "Hearts", "Diamonds", "Clubs"})
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("PickBoard/Rows/", suit, "/Card12"))));  // the aces
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Rows/Hearts/Card11")));  // a king; the fifth closes it
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([] { return BonusMode::instance->waitingForShuffle; }, 3000));
    EXPECT_EQ(BonusMode::instance->totalPicks, 9);  // four aces on each of the three hands
    ExpectClearOfTheColumn(world, size);  // the pick indicators stand in the hands
    ASSERT_TRUE(engine.Click(world.TablePath("PickBonus/BonusMain/ShuffleDeal")));
    ASSERT_TRUE(engine.StepUntil([] { return BonusMode::instance->usedNumbers.size() == 53; }, 600));
    const int credits = Manager::GetCash();
    int picked = 0;
    // The first column first: it lies under the frame's column, and the board takes the clicks there.
    for (int place : {0, 9, 18, 27, 36, 45, 1, 2, 3}) {
      const std::string back = world.TablePath(Engine::Str("PickBonus/Back", place));
      picked += engine.Find(back)->GetComponent<Poker::Tramedo::CardBackCredits>()->credits;
      ASSERT_TRUE(engine.Click(back)) << back;
    }
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
    EXPECT_EQ(Manager::GetCash(), credits + picked);

    // Back in tracked play the frame's column shows again; the board stands over it and takes the taps there.
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    engine.Step(3);
    ASSERT_TRUE(engine.IsDrawn("GameFrame/Footer/Paytables"));
    Poker::SuperGlendor::BonusManager::GetInstance()->AddPicks(1);
    BonusMode::instance->Activate();
    ASSERT_TRUE(engine.StepUntil([] { return BonusMode::instance->waitingForShuffle; }, 600));
    for (int place : {27, 36}) EXPECT_TRUE(world.TakesItsClick(world.TablePath(Engine::Str("PickBonus/Back", place)))) << place;
  };
  ShellWorld::ForEachFramedLaunch({Game::Tramedo}, Poker::Tramedo::RegisterScenes, check);
}

}  // namespace

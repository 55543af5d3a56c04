// Glendor Keno Draw Poker opened from the hub in the game frame: the frame's column keeps off the hands, the keno
// panel and the bars on every screen shape, and a round played by mouse (two forced balls and a pair of kings picked
// on the pick board, Bet Max opening the keno screen, two spots marked there, Deal, the kings held, Draw) pays the
// tripled poker win and the keno pay in one roll-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::GlendorKeno::KenoManager;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top", "Table/KenoPanel"}) parts.emplace_back(part);
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(GlendorKenoFrameTest, ARoundPlayedByMousePaysTheMultipliedPokerWinAndTheKenoPayInOneRollUp) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size);
    // The pay table arrives from the assets folder a few frames after the scene.
    ASSERT_TRUE(engine.StepUntilReal([] { return KenoManager::instance()->kenoConfig->HasPayTable(); }));
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    // Balls 1 and 2 first, and a pair of kings.
    ASSERT_TRUE(engine.Click(world.TablePath("Top/Pick")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/PickBall")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/BallUp")));
    ASSERT_TRUE(engine.Click(world.TablePath("PickBoard/Forcing/PickBall")));
    EXPECT_EQ(engine.TextOf(world.TablePath("PickBoard/Forcing/Picked")), "Balls Picked: 1 2 ");
    for (const char* card : {"Spades/Card11", "Hearts/Card11", "Clubs/Card2", "Diamonds/Card5", "Hearts/Card7"}) {
      ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("PickBoard/Rows/", card))));
    }
    ASSERT_EQ(KenoManager::instance()->GaffBalls(), (std::vector<int>{1, 2}));
    // Bet Max without marked spots: the keno bet of 10 and the keno screen, no deal.
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(KenoManager::instance()->kenoScreenOpen());
    ASSERT_EQ(Manager::GetState(), Poker::GameStateType::WaitingForDeal);
    // The keno screen keeps off the frame's column too.
    std::vector<std::string> screen;
    for (const char* part : {"Board/Spot1", "Board/Spot10", "Board/Spot71", "Board/Spot80", "Pays", "Prompt", "Multiply", "QuickPick",
                             "BackToPoker"}) {
      world.AddIfDrawn(screen, world.TablePath(Engine::Str("KenoScreen/", part)));
    }
    EXPECT_EQ(screen.size(), 8u) << "Back to poker waits for two spots";
    world.ExpectClearOfTheColumn(screen, size);
    for (int spot : {1, 2}) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("KenoScreen/Board/Spot", spot))));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("Deal")));
    ASSERT_TRUE(engine.StepUntil([] { return KenoManager::instance()->ballsDrawn == 10; }, 3000));
    engine.Step(2);
    for (int slot : {0, 1}) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 20000));
    // Both spots hit: 125 credits of keno pay and every hand's pay tripled, in one win.
    int poker = 0;
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    for (int hand = 0; hand < 3; ++hand) poker += dealer->GetHand(hand)->GetWinnings();
    EXPECT_GE(poker, 3 * 3 * 5) << "kings or better on every hand, tripled";
    EXPECT_EQ(poker % 3, 0);
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), 125);
    EXPECT_EQ(Manager::GetCash(), credits - 25 + poker + 125);
    EXPECT_EQ(engine.TextOf(world.TablePath("KenoPanel/WinBox/Type4")), "Total Win");
    EXPECT_EQ(engine.TextOf(world.TablePath("KenoPanel/WinBox/Amount4")), std::to_string(poker + 125));
    ExpectClearOfTheColumn(world, size);
  };
  ShellWorld::ForEachFramedLaunch({Game::GlendorKeno}, [] { Poker::GlendorKeno::RegisterScenes(); }, check);
}

}  // namespace

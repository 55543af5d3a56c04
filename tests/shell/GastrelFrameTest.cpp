// Gastrel Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the peek
// window and its nag, and the bar on every screen shape, and a peek round played by mouse peels the next card and
// hands it to every hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

TEST(GastrelFrameTest, TheFramesColumnKeepsOffThePeekWindowAndAPeekRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = world.DrawnHandParts();
    for (const char* part : {"Table/Peek/Window", "Table/Peek/Nag", "Table/Peek/Title"}) world.AddIfDrawn(parts, part);
    parts.emplace_back("Table/Bar");
    world.ExpectClearOfTheColumn(parts, size);
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    auto* controller = Poker::Gastrel::GastrelGameStateController::instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->peelAnimation->animating);
    ASSERT_TRUE(world.FinishRound());
    // The peek card went into slot 0 of every hand (nothing was held).
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Hands/Hand0/Peek0")));
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Hands/Hand2/Peek0")));
  };
  ShellWorld::ForEachFramedLaunch({Game::Gastrel}, [] { Poker::Gastrel::RegisterScenes(); }, check);
}

}  // namespace

namespace {

// Super Gastrel Poker from the hub: the column keeps off the burn control too; a hold round and a burn round
// played by mouse.
TEST(GastrelFrameTest, SuperGastrelKeepsTheColumnClearAndPlaysAHoldAndABurnRoundByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    const auto dealt = [&] {
      return engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000);
    };
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(dealt());
    std::vector<std::string> parts = world.DrawnHandParts();
    for (const char* part : {"Table/Peek/Window", "Table/Peek/Burn", "Table/Peek/Title"}) world.AddIfDrawn(parts, part);
    parts.emplace_back("Table/Bar");
    world.ExpectClearOfTheColumn(parts, size);
    // Hold: the button switches the choice, and every hand takes the card into slot 0.
    ASSERT_TRUE(engine.Click(world.TablePath("Peek/Burn")));
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Peek/Burn/HeldGraphic")));
    ASSERT_TRUE(world.FinishRound());
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Hands/Hand0/Peek0")));
    // Burn (the default): no peek mark anywhere.
    ASSERT_TRUE(engine.Click(world.Bar("Deal")));
    ASSERT_TRUE(dealt());
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Peek/Burn/BurnGraphic")));
    ASSERT_TRUE(world.FinishRound());
    EXPECT_FALSE(engine.IsDrawn(world.TablePath("Hands/Hand0/Peek0")));
  };
  ShellWorld::ForEachFramedLaunch({Game::SuperGastrel}, [] { Poker::Gastrel::RegisterScenes(); }, check);
}

}  // namespace

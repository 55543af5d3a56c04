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

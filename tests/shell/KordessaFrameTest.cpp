// Kordessa Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the lane
// and the wheel panel once it has come down; a round by mouse at the full bet takes the wheel bonus too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/kordessa/KordessaScenes.h"
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"
#include "poker/games/kordessa/KordessaWheel.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Kordessa::KordessaWheel;

// Header and footer controls of the frame that are tested against the table. Which of them are
// drawn can differ between launches, so the overlap loop skips the absent ones.
constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

// Collects the paths of the table parts drawn at the moment of the call. The test calls it afresh
// for each check, because the wheel panel joins the list only while it is drawn.
std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  // Table/Hands and Table/Lane must exist, since their children are read without a null check; the
  // paths given to add may be missing and are then left out.
  for (const auto& hand : engine.Find("Table/Hands")->children()) add(hand->Path());
  for (const auto& part : engine.Find("Table/Lane")->children()) add(part->Path());
  for (const char* part : {"Table/WheelPanel", "Table/Bar"}) add(part);
  return parts;
}

TEST(KordessaFrameTest, TheFramesColumnKeepsOffTheTableAndTheWheel) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    // A failed ASSERT returns from this lambda only, ending the check for the current launch.
    ASSERT_NE(KordessaWheel::instance, nullptr);
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      for (const std::string& part : TableParts(engine)) {
        // One pixel of slack on each side absorbs rounding: on a screen 800 wide, a right edge at
        // 801 passes and one at 802 fails.
        const Engine::Rect rect = world.RectOf(part);
        EXPECT_TRUE(rect.xMin() >= -1 && rect.yMin() >= -1 && rect.xMax() <= size.width + 1 &&
                    rect.yMax() <= size.height + 1)
            << part;
        for (const char* control : kColumn) {
          if (!engine.IsDrawn(control)) continue;
          EXPECT_FALSE(world.RectOf(control).Overlaps(rect)) << control << " on " << part;
        }
      }
    };
    keepsClear("ready");
    // The wheel called down by mouse.
    ASSERT_TRUE(world.TakesItsClick("Table/Lane/WheelButton"));
    ASSERT_TRUE(engine.Click("Table/Lane/WheelButton"));
    // This state is the pause before the panel goes back up, so its rectangle is measured while it
    // is down. The wait gives up after 2000 steps.
    ASSERT_TRUE(engine.StepUntil([] { return KordessaWheel::instance->state == KordessaWheel::State::delayBeforeMovingUp; }, 2000));
    keepsClear("with the wheel down");
    // The wheel has to be offline again before the round starts. Credits are read after that, so
    // the comparison covers the round alone; a gain or a loss both satisfy it.
    ASSERT_TRUE(engine.StepUntil([] { return KordessaWheel::instance->state == KordessaWheel::State::offline; }, 2000));
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Kordessa}, [] { Poker::Kordessa::RegisterScenes(); }, check);
}

}  // namespace

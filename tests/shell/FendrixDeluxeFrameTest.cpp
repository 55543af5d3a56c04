// The deluxe wheel game launched from the hub: inside the game frame the frame's column (header and option rows)
// stands clear of the table (hands, the lane's badge, SPIN and award, the bars), of the wheel in view and of the
// bonus round's pay table, hand panels, counters and bar, on every screen shape, for a visitor and a signed-in
// player; a round by mouse moves the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::FendrixDeluxe::FendrixDeluxeBonusFeature;
using Poker::FendrixDeluxe::FendrixDeluxeBonusGame;
using Poker::FendrixDeluxe::FendrixDeluxeWheel;

// The parts under these holders (and their own parts) that are on screen now.
std::vector<std::string> DrawnParts(Engine::Testing::Harness& engine, std::initializer_list<const char*> holders,
                                    std::initializer_list<const char*> singles) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  for (const char* holder : holders) {
    const Engine::GameObject* holderObject = engine.Find(holder);
    if (holderObject == nullptr) continue;
    for (const auto& child : holderObject->children()) {
      add(child->Path());
      for (const auto& part : child->children()) add(part->Path());
    }
  }
  for (const char* part : singles) add(part);
  return parts;
}

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size, const std::vector<std::string>& parts) {
  EXPECT_FALSE(parts.empty());
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(FendrixDeluxeFrameTest, TheFramesColumnKeepsOffTheTableTheWheelAndTheBonusRound) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Lane/Badge"));
    {
      SCOPED_TRACE("ready");
      ExpectClearOfTheColumn(world, size, DrawnParts(engine, {"Table/Hands", "Table/Lane"}, {"Table/Bar", "Table/Top"}));
    }
    FendrixDeluxeBonusFeature* feature = FendrixDeluxeBonusFeature::Instance();
    ASSERT_NE(feature, nullptr);
    FendrixDeluxeWheel* wheel = feature->wheel.Get();
    wheel->spin(2, 4);
    ASSERT_TRUE(engine.StepUntil([wheel] { return wheel->phase == FendrixDeluxeWheel::State::WaitingToMoveUp; }, 1200));
    {
      SCOPED_TRACE("the wheel in view");
      ASSERT_TRUE(engine.IsDrawn("Table/Wheel/Face"));
      ExpectClearOfTheColumn(world, size, DrawnParts(engine, {}, {"Table/Wheel/Background", "Table/Wheel/Pointer/Arrow"}));
    }
    ASSERT_TRUE(engine.StepUntil([wheel] { return wheel->phase == FendrixDeluxeWheel::State::Inactive; }, 1200));
    feature->CancelInvoke();
    feature->StopAllRoutines();
    // The biggest bonus round, laid out over the table.
    FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance();
    for (int segment : {0, 2}) {
      SCOPED_TRACE(Engine::Str("segment ", segment));
      game->gameObject()->SetActive(true);
      game->SetupBonusGame(segment);
      engine.Step(2);
      ExpectClearOfTheColumn(world, size,
                             DrawnParts(engine, {"Table/BonusRound/Panels/Hands100", "Table/BonusRound/Panels/Hands10", "Table/BonusRound/Bar"},
                                        {"Table/BonusRound/PayTable", "Table/BonusRound/PayTable/HighestAward", "Table/BonusRound/Counters/FullHouses"}));
    }
    game->ResetGame();
    game->bonusState = FendrixDeluxeBonusGame::State::Idle;
    game->gameObject()->SetActive(false);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::FendrixDeluxe}, [] { Poker::FendrixDeluxe::RegisterScenes(); }, check);
}

}  // namespace

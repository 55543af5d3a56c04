// Zindrel Poker opened from the hub in the game frame: the frame's column keeps off the pay guides, their tabs,
// the notices, the hands and the bar, before a round and while a full-bet deal's tabs are out; the round plays by
// mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelHandGuides.h"
#include "poker/games/zindrel/ZindrelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* holder : {"Table/Guides", "Table/Notices"}) {
    const Engine::GameObject* object = world.engine.Find(holder);
    if (object == nullptr) continue;
    for (const auto& child : object->children()) world.AddIfDrawn(parts, child->Path());
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(ZindrelFrameTest, TheFramesColumnKeepsOffTheGuidesAndTheirTabsAndARoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_TRUE(engine.IsDrawn("Table/Notices/BetMaxForMultiplier"));
    {
      SCOPED_TRACE("ready");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    EXPECT_FALSE(Engine::GameObject::FindObjectOfType<Poker::Zindrel::ZindrelHandGuidesBehaviour>()->activeTabs.empty());
    {
      SCOPED_TRACE("tabs out");
      world.ExpectClearOfTheColumn(TableParts(world), size);
    }
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Zindrel}, Poker::Zindrel::RegisterScenes, check);
}

}  // namespace

// Brondel Poker opened from the hub in the game frame: the frame's column keeps off the five hands and the bar, and
// a side-coin round plays by mouse with the side card backs on every hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brondel/BrondelListeningPost.h"
#include "poker/games/brondel/BrondelScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;

TEST(BrondelFrameTest, TheFramesColumnKeepsOffTheHandsAndASideCoinRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    std::vector<std::string> parts = world.DrawnHandParts();
    parts.emplace_back("Table/Bar");
    {
      SCOPED_TRACE("ready");
      world.ExpectClearOfTheColumn(parts, size);
    }
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));  // 5 + 1 on every hand deals by itself
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    auto* post = Engine::GameObject::FindObjectOfType<Poker::Brondel::BrondelListeningPost>();
    ASSERT_NE(post, nullptr);
    for (int h = 0; h < Poker::Brondel::kHands; ++h) EXPECT_TRUE(post->BrondelHandStatus[h]) << h;
    EXPECT_EQ(engine.Find("Table/Hands/Hand1/Card0")->GetComponent<Engine::Image>()->sprite.name, "card_back_red");
    {
      SCOPED_TRACE("dealt");
      world.ExpectClearOfTheColumn(world.DrawnHandParts(), size);
    }
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
  };
  ShellWorld::ForEachFramedLaunch({Game::Brondel}, Poker::Brondel::RegisterScenes, check);
}

}  // namespace

// Ruddeval Poker launched from the hub in the game frame: the frame's column stands clear of the base hands, the
// bonus hands' view, the bonus box and the bar on every screen shape, and a bonus round played by mouse moves the
// credits by the base and the bonus hands' wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  for (const auto& child : engine.Find("Table/Hands")->children()) {
    if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
  }
  // The bonus hands show through this view, scrolled in over the hands.
  for (const char* part : {"Table/BonusView", "Table/BonusBox", "Table/Bar"}) parts.emplace_back(part);
  return parts;
}

TEST(RuddevalFrameTest, TheFramesColumnKeepsOffTheBonusRowsAndABonusRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectClearOfTheColumn(TableParts(engine), size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    const int credits = Manager::GetCash();
    // Three sevens dealt with the bonus bet: the major grade, nine bonus hands over the base hands.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::Seven, S::Spades), Card(V::Seven, S::Hearts), Card(V::Seven, S::Clubs), Card(V::Four, S::Diamonds), Card(V::King, S::Clubs)});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    auto* dealer = Poker::Ruddeval::RuddevalDealingSystem::Instance();
    ASSERT_EQ(dealer->bonusHands.size(), 9u);
    // The award's show: up to the bonus hands, their light-up, and back down before the player holds.
    auto* scroll = Poker::Ruddeval::RuddevalScreenScroll::Instance();
    ASSERT_TRUE(engine.StepUntil([scroll] { return !scroll->isScrolling; }, 1200));
    ASSERT_TRUE(engine.StepUntil([scroll] { return scroll->IsBottom(); }, 120));
    // The Four alone does not qualify: Draw is refused twice with the warning, and a card press takes it away.
    ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card3")));
    for (int press = 0; press < 2; ++press) {
      ASSERT_TRUE(engine.Click(world.Bar("Draw")));
      engine.Step(2);
      EXPECT_EQ(Manager::GetState(), Poker::GameStateType::WaitingForDraw) << press;
      EXPECT_TRUE(engine.IsDrawn(world.TablePath("StickyWarning"))) << press;
    }
    ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card3")));
    EXPECT_FALSE(engine.IsDrawn(world.TablePath("StickyWarning")));
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 20000));
    EXPECT_EQ(dealer->bonusCardRank[0], V::Seven);
    EXPECT_EQ(Manager::GetCash(), credits - 30 + dealer->GetGameWinnings(false));
    EXPECT_GE(dealer->BonusWinnings(), 9 * 3 * 5) << "every bonus hand keeps its three sevens";
    world.ExpectClearOfTheColumn(TableParts(engine), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Ruddeval}, [] { Poker::Ruddeval::RegisterScenes(); }, check);
}

}  // namespace

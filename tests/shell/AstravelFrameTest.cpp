// Astravel and Quibben Poker launched from the hub in the game frame: the frame's column stands clear of the
// hands, the bonus signs and the bar on every screen shape, and a bonus round played by mouse pays hand 0 its win
// times the token that lands on it after the deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelPickScreen.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/quibben/QuibbenScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

std::vector<std::string> TableParts(ShellWorld& world) {
  std::vector<std::string> parts;
  for (const auto& child : world.engine.Find(world.TablePath("Hands"))->children()) {
    if (world.engine.IsDrawn(child->Path())) parts.push_back(child->Path());
  }
  parts.push_back(world.TablePath("Astravel/Signs"));
  parts.emplace_back(world.TablePath("Bar"));
  return parts;
}

TEST(AstravelFrameTest, TheColumnKeepsOffTheTableAndABonusRoundPaysHandZeroTimesItsToken) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectClearOfTheColumn(TableParts(world), size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    const int credits = Manager::GetCash();
    // A pair of kings dealt, and a x3 forced for the token of this deal.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::King, S::Spades), Card(V::King, S::Hearts), Card(V::Seven, S::Clubs), Card(V::Four, S::Diamonds), Card(V::Two, S::Clubs)});
    Poker::Astravel::AstravelPickScreen::Instance()->PickedMultiplier = 3;
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    EXPECT_EQ(Poker::Astravel::AstravelBonusFeature::Instance()->ValueAt(0), 3);
    engine.Step(3);
    for (int slot = 0; slot < 2; ++slot) ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 20000));
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    const int plain = dealer->GetHand(1)->GetWinnings();
    ASSERT_GT(plain, 0) << "every hand keeps its kings";
    EXPECT_EQ(dealer->GetHand(0)->GetWinnings(), 3 * plain);
    EXPECT_EQ(Manager::GetCash(), credits - 40 + dealer->GetGameWinnings(false));
    world.ExpectClearOfTheColumn(TableParts(world), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Astravel, Game::Quibben}, [] {
    Poker::Astravel::RegisterScenes();
    Poker::Quibben::RegisterScenes();
  }, check);
}

}  // namespace

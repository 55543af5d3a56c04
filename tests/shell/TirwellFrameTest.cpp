// Tirwell Poker launched from the hub in the game frame: the frame's column stands clear of the hands and the bar
// on every screen shape, and a bonus round with two forced face-down jokers, played by mouse, moves the credits by
// the hands' wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellScenes.h"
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
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(TirwellFrameTest, TheFramesColumnKeepsOffTheHandsAndAJokerRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectClearOfTheColumn(TableParts(engine), size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();  // forcing allowed
    const int credits = Manager::GetCash();
    Poker::Tirwell::TirwellManager::debugNumberOfMagics() = 2;
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::King, S::Spades), Card(V::King, S::Hearts), Card(V::Four, S::Clubs), Card(V::Nine, S::Diamonds),
         Card(V::Six, S::Clubs)});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    auto* dealer = dynamic_cast<Poker::Tirwell::TirwellDealingSystem*>(Poker::DealingSystem::GetInstance());
    ASSERT_NE(dealer, nullptr);
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_TRUE(Poker::Tirwell::TirwellHand::IsJoker(dealer->GetHand(hand)->GetCard(3)));
      EXPECT_TRUE(Poker::Tirwell::TirwellHand::IsJoker(dealer->GetHand(hand)->GetCard(4)));
    }
    engine.Step(3);
    for (int slot = 0; slot < 2; ++slot) ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    // Training mode's advice light stops the first draw of holds it would not make; the second press draws.
    engine.Step(5);
    if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) {
      ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    }
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 20000))
        << Poker::NameOf(Manager::GetState()) << " freeze " << dealer->FreezeDraw << " next " << dealer->NextHand << "/" << dealer->NextCard;
    int won = 0;
    for (int hand = 0; hand < 3; ++hand) {
      // Two Kings held and two jokers: four Kings on every hand, whatever the draw brings.
      EXPECT_EQ(dealer->GetHand(hand)->GetResult(), Poker::HandResultType::FourOfAKind) << hand;
      won += dealer->GetHand(hand)->GetWinnings();
    }
    EXPECT_EQ(Manager::GetCash(), credits - 30 + won);
    Poker::Tirwell::TirwellManager::debugNumberOfMagics() = -1;
    world.ExpectClearOfTheColumn(TableParts(engine), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Tirwell}, [] { Poker::Tirwell::RegisterScenes(); }, check);
}

}  // namespace

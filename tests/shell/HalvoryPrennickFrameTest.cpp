// Halvory Prennick launched from the hub in the game frame: the frame's column stands clear of the base hands, the
// bonus cards' boxes, the scroll buttons and the bar on every screen shape, and a feature round forced in training
// play and played by mouse pays every base and bonus hand times the multiplier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"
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
  for (const char* holder : {"Table/Hands", "Table/Stacks"}) {
    for (const auto& child : engine.Find(holder)->children()) {
      // The bonus screens stand above the table until the view scrolls to them.
      if (child->name().rfind("Stack", 0) == 0) continue;
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(HalvoryPrennickFrameTest, TheFramesColumnKeepsOffTheTableAndAFeatureRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectClearOfTheColumn(TableParts(engine), size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    const int credits = Manager::GetCash();
    // A pair of jacks dealt with the bonus bet, the feature forced at 2x with four bonus hands.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::Jack, S::Spades), Card(V::Seven, S::Diamonds), Card(V::Jack, S::Hearts), Card(V::Eight, S::Clubs), Card(V::Three, S::Hearts)});
    Poker::HalvoryPrennick::HalvoryStacksBonusLogic::SetMultiplierGaff(2);
    Poker::HalvoryPrennick::HalvoryStacksBonusLogic::SetBonusHandsGaff(4);
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 5000));
    auto* dealer = Poker::HalvoryPrennick::HalvoryStacksDealer::Instance();
    ASSERT_EQ(dealer->NumBonusHands, 4);
    engine.Step(3);
    ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card0")));
    ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card2")));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 20000));
    int won = 0;
    for (int i = 0; i < 7; ++i) {
      EXPECT_GE(dealer->GetHandWin(i), 10) << i;  // a pair of jacks at 5 coins, times 2
      won += dealer->GetHandWin(i);
    }
    EXPECT_EQ(Manager::GetCash(), credits - 30 + won);
    world.ExpectClearOfTheColumn(TableParts(engine), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::HalvoryPrennick}, [] { Poker::HalvoryPrennick::RegisterScenes(); }, check);
}

}  // namespace

// Erivast Poker launched from the hub in the game frame: the frame's column stands clear of the hands, the bonus
// windows, the knights and the bar on every screen shape, and a hunt played by mouse through an enlarged window
// moves the credits by the main and the bonus wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastBonusRoundManager.h"
#include "poker/games/erivast/ErivastDealingSystem.h"
#include "poker/games/erivast/ErivastScenes.h"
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
  for (const char* holder : {"Table/Hands", "Table/BonusOne", "Table/BonusTwo", "Table/Knights"}) {
    for (const auto& child : engine.Find(holder)->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(ErivastFrameTest, TheFramesColumnKeepsOffTheWindowsAndAHuntPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/BonusTwo/BonusHand8"), nullptr);
    world.ExpectClearOfTheColumn(TableParts(engine), size);
    // Training play takes the picked deal (tracked play never does).
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    const int credits = Manager::GetCash();
    // Three royal spades dealt with the bonus bet: the hunt starts and window one grows over the table.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::Ace, S::Spades), Card(V::King, S::Spades), Card(V::Queen, S::Spades), Card(V::Four, S::Diamonds), Card(V::Seven, S::Clubs)});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    auto* dealer = Poker::Erivast::ErivastDealingSystem::GetInstance();
    ASSERT_TRUE(dealer->bonusRoundEnabled);
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    // The advice light may refuse a hold once; the second press draws.
    engine.Step(2);
    if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) {
      ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    }
    ASSERT_TRUE(engine.StepUntil([] { return Poker::Erivast::ErivastBonusRoundManager::GetInstance()->bonusOneEnlarged; }, 3000));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 6000));
    EXPECT_EQ(Manager::GetCash(), credits - 30 + dealer->GetGameWinnings(false));
    world.ExpectClearOfTheColumn(TableParts(engine), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Erivast}, [] { Poker::Erivast::RegisterScenes(); }, check);
}

}  // namespace

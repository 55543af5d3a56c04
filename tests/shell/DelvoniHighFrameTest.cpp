// Delvoni High launched from the hub in the game frame: the frame's column stands clear of the main hands, the
// side panel and the bar on every screen shape, and a stacked round played by mouse (two aces held, the stack
// built, the draw over every hand) moves the credits by the win of the main and the bonus hands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;
using Poker::DelvoniHigh::DelvoniHighCardScroll;
using Poker::DelvoniHigh::DelvoniHighDealer;

std::vector<std::string> TableParts(const ShellWorld& world) {
  std::vector<std::string> parts;
  for (int hand = 0; hand < Poker::DelvoniHigh::kMainHands; ++hand) {
    world.AddIfDrawn(parts, world.TablePath("Column/Stack/Hands/Hand" + std::to_string(hand)));
  }
  for (const auto& child : world.engine.Find(world.TablePath("Side"))->children()) world.AddIfDrawn(parts, child->Path());
  parts.push_back(world.TablePath("Bar"));
  return parts;
}

TEST(DelvoniHighFrameTest, TheFramesColumnKeepsOffTheTableAndAStackedRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectClearOfTheColumn(TableParts(world), size);
    // Forced cards land only in training play.
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    const int credits = Manager::GetCash();
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::Ace, S::Spades), Card(V::Seven, S::Hearts), Card(V::Ace, S::Clubs), Card(V::Four, S::Diamonds), Card(V::King, S::Clubs)});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
    ASSERT_TRUE(dealer->BonusAvailableThisRound);
    for (int slot : {0, 2}) ASSERT_TRUE(engine.Click(world.TablePath("Column/Stack/Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.StepUntil([&] { return !dealer->StackingHands && engine.IsInteractable(world.Bar("Draw")); }, 5000));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 40000));
    EXPECT_TRUE(dealer->DrawToBonusHands);
    EXPECT_GT(dealer->BonusWinnings(), 0) << "twelve bonus hands holding a pair of aces";
    EXPECT_EQ(Manager::GetCash(), credits - 50 + dealer->GetGameWinnings(false));
    EXPECT_TRUE(DelvoniHighCardScroll::Instance()->IsBottom());
    world.ExpectClearOfTheColumn(TableParts(world), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::DelvoniHigh}, [] { Poker::DelvoniHigh::RegisterScenes(); }, check);
}

}  // namespace

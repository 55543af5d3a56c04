// Delvoni Bonus Poker launched from the hub in the game frame: the frame's column stands clear of the five rows,
// the column boxes, the meters and the bar on every screen shape, and rounds played by mouse with and without the
// vertical bet move the credits by the rows' wins plus the columns' wins times the multiplier.
#include <gtest/gtest.h>

#include <string>

#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniDealingSystem.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

TEST(DelvoniFrameTest, TheFramesColumnKeepsOffTheRowsAndRoundsPlayByMouseWithAndWithoutTheColumns) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Delvoni"}, size);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    auto* dealer = dynamic_cast<Poker::Delvoni::DelvoniDealingSystem*>(Poker::DealingSystem::GetInstance());
    ASSERT_NE(dealer, nullptr);
    const auto waiting = [&world] { return world.WaitingForDeal(); };
    // With the columns: Bet Max deals at once; two held kings on every row, the other columns scored.
    int credits = Manager::GetCash();
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {Card(V::King, S::Spades), Card(V::King, S::Hearts), Card(V::Seven, S::Clubs), Card(V::Four, S::Diamonds), Card(V::Nine, S::Clubs)});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    engine.Step(3);
    for (int slot = 0; slot < 2; ++slot) ASSERT_TRUE(engine.Click(world.TablePath("Hands/Hand0/Card" + std::to_string(slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil(waiting, 20000));
    const auto* hand0 = dynamic_cast<Poker::Delvoni::DelvoniHand*>(dealer->GetHand(0));
    int rows = 0;
    for (int i = 0; i < Poker::Delvoni::kRows; ++i) rows += dealer->GetHand(i)->GetWinnings();
    EXPECT_EQ(dealer->GetGameWinnings(false), rows + hand0->VerticalTotal());
    EXPECT_EQ(Manager::GetCash(), credits - 50 + dealer->GetGameWinnings(false));
    world.ExpectHoldersClearOfTheColumn({"Table/Hands", "Table/Delvoni"}, size);
    // Without them: one coin on every row by Bet One, dealt and drawn by mouse.
    credits = Manager::GetCash();
    for (int press = 0; press < 5; ++press) ASSERT_TRUE(engine.Click(world.Bar("BetOne")));
    ASSERT_TRUE(engine.Click(world.Bar("Deal")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    engine.Step(3);
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil(waiting, 20000));
    EXPECT_EQ(hand0->VerticalTotal(), 0);
    EXPECT_EQ(Manager::GetCash(), credits - 5 + dealer->GetGameWinnings(false));
  };
  ShellWorld::ForEachFramedLaunch({Game::Delvoni}, [] { Poker::Delvoni::RegisterScenes(); }, check);
}

}  // namespace

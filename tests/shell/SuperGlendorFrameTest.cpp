// Super Glendor Poker and BlackJack Poker opened from the hub in the game frame: the frame's column keeps off the
// tables, a bonus-coin round of four aces at the full bet is played by mouse into its bonus look and its pay, and a
// dealt blackjack top award draws by itself while the cards refuse the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/blackjack/BlackJackScenes.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendor/SuperGlendorSplitHandInterfaceBehaviour.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

// Plays one forced deal per game on every framed launch and checks the layout around it. Each test
// hands a check to ForEachFramedLaunch, which calls it with the world and its screen size. The
// check switches to training, sets the picked cards, deals with Bet Max and steps until the round
// manager reaches the awaited state. The layout helper collects the hand parts drawn at that
// moment, so calling it again after a round measures what the table shows by then.
void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size, bool guides) {
  std::vector<std::string> parts = world.DrawnHandParts();
  for (const char* part : {"Table/Bar", "Table/Top"}) parts.emplace_back(part);
  if (guides) {
    for (const char* part : {"Table/Guides/Guide0", "Table/Guides/Guide8", "Table/BetNag"}) parts.emplace_back(part);
  }
  world.ExpectClearOfTheColumn(parts, size);
}

// The cards go in slot order, first to slot 0. Call it after the switch to training and before Bet
// Max, since the picks are meant for the next deal.
void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }

TEST(SuperGlendorFrameTest, FourAcesAtTheFullBetPlayByMouseIntoTheBonusLook) {
  // A failed ASSERT returns from this lambda only, which is why it returns void: the check for
  // that launch ends there, not the test function around it.
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size, true);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    // Read before Bet Max, so the bet is part of the difference checked at the end.
    const int credits = Manager::GetCash();
    Force({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Nine, S::Clubs}});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    EXPECT_TRUE(Poker::SuperGlendor::BonusManager::GetInstance()->DealtBonus);
    // Slots 0 to 3 are the aces, so the clicks hold them and leave the nine in slot 4 to be
    // replaced.
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(engine.Click(world.TablePath(Engine::Str("Hands/Hand0/Card", slot))));
    ASSERT_TRUE(engine.Click(world.Bar("Draw")));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 6000));
    auto* view = dynamic_cast<Poker::SuperGlendor::SuperGlendorSplitHandInterfaceBehaviour*>(
        Poker::DealingSystem::GetInstance()->GetHand(0)->GetInterface());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(engine.IsDrawn(world.TablePath("Hands/Hand0/Banner/BonusBack")));
    // The winnings are read from the dealing system because the drawn fifth card is not forced.
    // Starting from 1,000 credits with winnings of 500, the expected cash is 1,000 - 18 + 500 =
    // 1,482.
    EXPECT_EQ(Manager::GetCash(), credits - 18 + Poker::DealingSystem::GetInstance()->GetGameWinnings(false));
    ExpectClearOfTheColumn(world, size, true);
  };
  ShellWorld::ForEachFramedLaunch({Game::SuperGlendor}, Poker::SuperGlendor::RegisterScenes, check);
}

TEST(BlackJackFrameTest, ADealtTopAwardDrawsByItselfAndTheCardsRefuseTheMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ExpectClearOfTheColumn(world, size, false);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    Force({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Jack, S::Spades}});
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    engine.Step(3);
    std::vector<std::string> parts = world.DrawnHandParts();
    parts.emplace_back("Table/BJBonus/TopAward");
    world.ExpectClearOfTheColumn(parts, size);  // the top award's indicator too
    // The result is left unchecked because the cards should refuse this click. No Draw click
    // follows either, so reaching Drawing below shows that the round moved on by itself.
    engine.Click(world.TablePath("Hands/Hand0/Card4"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::Drawing; }, 400));
    ASSERT_TRUE(engine.StepUntil([&world] { return world.WaitingForDeal(); }, 6000));
    // The test held nothing, so this result after the draw also shows that the dealt aces were
    // kept.
    EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHand(0)->GetResult(), Poker::HandResultType::FourOfAKind_Aces_BJ);
  };
  ShellWorld::ForEachFramedLaunch({Game::BlackJack}, [] { Poker::BlackJack::RegisterScenes(); }, check);
}

}  // namespace

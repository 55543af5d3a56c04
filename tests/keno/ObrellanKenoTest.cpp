// Twenty-card keno played by mouse: every card picked, erased and bet at once, the selectors lit for the cards
// that caught the last ball, the board's marks and catch badges, the winners' flashing, and a whole round.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/games/obrellan/ObrellanKenoBettingSystem.h"
#include "keno/games/obrellan/ObrellanKenoBoard.h"
#include "keno/games/obrellan/ObrellanKenoBoardValue.h"
#include "keno/games/obrellan/ObrellanKenoCardManager.h"
#include "keno/games/obrellan/ObrellanKenoPaytableBoardManager.h"
#include "keno/games/obrellan/ObrellanKenoScene.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Obrellan;
using Keno::Yendrick::YendrickKenoBoard;

constexpr const char* kBetAll = "Canvas/PlayBar/Erase";  // the engine bar's erase slot holds BET ALL
constexpr const char* kMainQuickPick = "Canvas/Draw/MainQuickPick";
constexpr const char* kMainErase = "Canvas/Draw/MainErase";

// Rows are numbered from 1 like the cards: RowText(3, "TXT_Marked") gives
// "Canvas/PayColumn/Overview/Row3/TXT_Marked".
std::string RowText(int card, const char* text) { return Engine::Str("Canvas/PayColumn/Overview/Row", card, "/", text); }

// The accessors look the singletons up again at each call, so they work only while the table and
// its scene are alive.
struct TwentyCards : SeveralCards {
  TwentyCards() : SeveralCards(ObrellanKenoScene::kName, ObrellanKenoScene::Build, [] {}) {}
  ObrellanKenoCardManager& many() const { return *ObrellanKenoCardManager::GetInstance(); }
  // Numbers count from 1 and values from 0, so cell(1) reads values[0]. The static_cast is
  // unchecked: the board on screen has to be built of ObrellanKenoBoardValue cells.
  ObrellanKenoBoardValue& cell(int n) const {
    return *static_cast<ObrellanKenoBoardValue*>(Keno::KenoBoard::instance()->values[static_cast<size_t>(n - 1)].Get());
  }
  std::string CellSprite(int n) const { return engine.SpriteOf(BigCell(n)); }
  std::string BadgeSprite(int n) const { return engine.SpriteOf(BigCell(n) + "/Badge"); }
  // A selector counts as lit when it is interactable; no sprite or colour is compared.
  bool Lit(int card) const { return engine.IsInteractable(CardButton(card)); }
};

TEST(ObrellanKenoTest, QuickPickAllShowsEveryCardInTurnAndMarksTheCardsWithABet) {
  TwentyCards table;
  // Only indices 0 and 2 carry a bet, which is why cards 1 and 3 alone end with six picks below.
  table.bets().SetAllBets(std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  int done = 0;
  table.many().QuickPickAll([&] { ++done; });
  EXPECT_TRUE(table.many().isPerformingQuickPick);
  EXPECT_FALSE(YendrickKenoBoard::GetInstance()->isVisible);
  // Card i is up from 0.2 s x i for 0.2 s; the blocker takes every click meanwhile.
  for (int i = 0; i < 20; ++i) {
    // The first step of 0.1 s lands in the middle of card 1's turn. Steps of 0.2 s then sample at
    // 0.3, 0.5 and so on up to 3.9 s, each in mid-turn, so a frame more or less at a changeover
    // does not matter.
    table.engine.Advance(i == 0 ? 0.1 : 0.2);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(table.card(k + 1).IsShown(), k == i) << "at card " << i + 1;
  }
  EXPECT_FALSE(table.engine.Click(CardButton(5)));
  table.many().SwitchCard(4);  // refused while the cards are being picked
  EXPECT_EQ(table.cards().ActiveIndex, -1);
  // From 3.9 s to 4.1 s, just past the end of the twentieth turn at 4.0 s.
  table.engine.Advance(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(table.many().isPerformingQuickPick);
  EXPECT_TRUE(YendrickKenoBoard::GetInstance()->isVisible);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(table.card(k).Picks, k == 1 || k == 3 ? 6 : 0) << "card " << k;
  EXPECT_EQ(table.engine.TextOf(RowText(3, "TXT_Marked")), "6");
  // Another second proves that the callback does not come a second time.
  table.engine.Advance(1);
  EXPECT_EQ(done, 1);
}

TEST(ObrellanKenoTest, EraseAllClearsEveryCardWithOrWithoutABet) {
  TwentyCards table;
  table.engine.Click(kBetAll);
  table.engine.Click(kMainQuickPick);
  // Twenty turns of 0.2 s take 4 s; the rest is margin.
  table.engine.Advance(4.5);
  table.engine.Click(CardButton(2));
  // Taking the bets away leaves the marks in place, so the erase below meets twenty marked cards
  // of which none has a bet.
  table.bets().SetAllBets(std::vector<int>(20, 0));
  EXPECT_EQ(table.card(2).Picks, 6);
  table.engine.Click(kOverview);
  table.engine.Click(kMainErase);
  table.engine.Advance(4.5);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(table.card(k).Picks, 0) << "card " << k;
  // With no mark left there is nothing to erase, while picking is still possible.
  EXPECT_FALSE(table.engine.IsInteractable(kMainErase));
  EXPECT_TRUE(table.engine.IsInteractable(kMainQuickPick));
}

TEST(ObrellanKenoTest, TheSelectorsLightForExactlyTheCardsThatCaughtTheLastBall) {
  TwentyCards table;
  table.Play(2, 1, {17, 60});
  table.Play(5, 1, {17, 61});
  table.Play(4, 1, {33, 62});
  table.Play(6, 0, {});  // no bet: its marks go at start
  table.Force({50, 33, 17});  // shown last first: 17, 33, then 50 that no card marked
  // The draw is cut to the three forced balls, so no random ball can light a selector or add an
  // entry to lit.
  table.game().numDrawnNumbers = 3;
  std::vector<std::vector<int>> lit;
  // Takes a snapshot of the lit selectors at every ball. It relies on the selectors already
  // showing that ball when this handler runs.
  const Engine::EventHandle handle = Keno::KenoDrawAnimation::OnChosenDrawn.Add([&](int) {
    std::vector<int> now;
    for (int k = 1; k <= 20; ++k) {
      if (table.Lit(k)) now.push_back(k);
    }
    lit.push_back(now);
  });
  table.engine.Click(kStart);
  // The draw is on: no card can be shown.
  table.engine.Click(CardButton(2));
  EXPECT_EQ(table.cards().ActiveIndex, -1);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(handle);
  // An assert, because the lines below index three entries.
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_EQ(lit[0], (std::vector<int>{2, 5}));
  // Ball 33 belongs to card 4 alone: cards 2 and 5 go dark, so catches do not add up from ball to
  // ball.
  EXPECT_EQ(lit[1], (std::vector<int>{4}));
  // Ball 50 is on no card, and such a ball leaves the lights of the one before it.
  EXPECT_EQ(lit[2], (std::vector<int>{4}));
}

TEST(ObrellanKenoTest, TheBoardShowsSharedAndSingleMarksAndTheirCatches) {
  TwentyCards table;
  // Number 9 is shared with card 4 below, while 30 and 70 stay with card 1 and 31 with card 4.
  table.Play(1, 1, {9, 30, 70});
  table.Play(4, 1, {9, 31});
  table.Play(7, 0, {});
  table.engine.Click(kOverview);
  EXPECT_EQ(table.CellSprite(9), "obr_mark_all");
  // The sprite suffix is the card's index from 0: card 4 gives 3, and card 1 gives 0 for its
  // number 30.
  EXPECT_EQ(table.CellSprite(31), "obr_mark_3");
  EXPECT_EQ(table.CellSprite(30), "obr_mark_0");
  EXPECT_EQ(table.CellSprite(40), "ui_round");
  table.Force({9, 31, 40});
  table.game().numDrawnNumbers = 3;
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  EXPECT_EQ(table.BadgeSprite(9), "obr_catch_all");
  EXPECT_EQ(table.BadgeSprite(31), "obr_catch_3");
  EXPECT_EQ(table.BadgeSprite(40), "obr_drawn");
  EXPECT_TRUE(table.engine.IsDrawn(BigCell(40) + "/Badge"));
  // Number 30 is marked but was not drawn, so its badge stays hidden.
  EXPECT_FALSE(table.engine.IsDrawn(BigCell(30) + "/Badge"));
  // On the card a catch shows its card's catch badge and a drawn number that the card did not mark the ring.
  EXPECT_EQ(table.engine.SpriteOf(CardValue(4, 31) + "/Badge"), "obr_catch_3");
  EXPECT_EQ(table.engine.SpriteOf(CardValue(4, 40) + "/Badge"), "obr_drawn");
  // A card without a bet ignores the balls.
  EXPECT_FALSE(table.card(7).cardValues[39]->Drawn);
  EXPECT_EQ(table.card(7).Draws, 0);
}

TEST(ObrellanKenoTest, BetMaxAndBetAllConcernEveryCardAndReturnToTheOverview) {
  for (const char* button : {kBetMax, kBetAll}) {
    SCOPED_TRACE(button);
    // A new table for each button, so the second one does not start from the bets the first one
    // left.
    TwentyCards table;
    table.Play(3, 2, {});
    // Play leaves its card on show, so the -1 after the click really is a return to the overview.
    EXPECT_EQ(table.cards().ActiveIndex, 2);
    table.engine.Click(button);
    EXPECT_EQ(table.cards().ActiveIndex, -1);
    // Bet Max brings every card to 5. BET ALL adds one credit: card 3 goes from 2 to 3 and the
    // others end at 1.
    const int expected = std::string(button) == kBetMax ? 5 : 3;
    for (int k = 1; k <= 20; ++k) {
      const int bet = table.bets().GetBetAtIndex(k - 1);
      EXPECT_EQ(bet, k == 3 || expected == 5 ? expected : 1) << "card " << k;
    }
  }
}

TEST(ObrellanKenoTest, TheWinnersFlashFromOneSecondAfterPickUntilABetChanges) {
  TwentyCards table;
  table.Play(1, 1, {70, 71});
  table.Play(3, 2, {1, 2});
  // Card 3 catches both of its numbers; card 1, with 70 and 71, has a bet but catches nothing.
  table.Force({1, 2, 60});
  table.game().numDrawnNumbers = 3;
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  // Card 3 pays as soon as its catches come: its row is in the winning colour during the draw.
  auto& rows = *ObrellanKenoPaytableBoardManager::GetInstance();
  const auto colour = [&](int card) { return table.engine.Find(RowText(card, "TXT_Pay"))->GetComponent<Engine::Text>()->color; };
  EXPECT_EQ(colour(3), rows.winningRowColor);
  EXPECT_EQ(colour(1), rows.defaultRowColor);
  // Card 9 has no bet, and its row keeps a third colour, apart from betting and winning rows.
  EXPECT_EQ(colour(9), Engine::Color::white());
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::Pick; }, 2000));
  EXPECT_TRUE(rows.IsFlashing());
  table.engine.Advance(0.9);
  EXPECT_EQ(colour(3), rows.winningRowColor);  // not yet
  // Now 1.2 s after Pick began: the first change has come, and row and board badge go off
  // together. At 1.7 s both are back, the badge with suffix 2 for card 3.
  table.engine.Advance(0.3);
  EXPECT_EQ(colour(3), rows.defaultRowColor);
  EXPECT_EQ(table.BadgeSprite(1), "ui_round");
  table.engine.Advance(0.5);
  EXPECT_EQ(colour(3), rows.winningRowColor);
  EXPECT_EQ(table.BadgeSprite(1), "obr_catch_2");
  table.engine.Click(kBetAll);
  EXPECT_FALSE(rows.IsFlashing());
  // Longer than the flashing needs to change, so a flash still running would show here.
  table.engine.Advance(1);
  EXPECT_EQ(colour(3), rows.defaultRowColor);  // the new bet of 1, no payout yet
}

TEST(ObrellanKenoTest, ARoundOfBetAllQuickPickAllAndStartPaysTheSumOfTheCards) {
  TwentyCards table;
  table.engine.Click(kBetAll);
  table.engine.Click(kQuickPick);  // the bar's quick pick is quick pick all in the overview
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  table.engine.Advance(4.5);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  table.engine.Click(kStart);
  // Twenty cards at one credit each, taken as soon as START is clicked.
  EXPECT_EQ(table.manager().Credits(), 10000 - 20);
  ASSERT_TRUE(table.PlayUntilPick());
  const std::vector<int>& balls = table.game().CurrentChosen()->chosen;
  const Keno::KenoPaytable* pays = table.manager().GetPaytable();
  int expected = 0;
  for (int k = 1; k <= 20; ++k) {
    const std::vector<int> marked = table.Marked(k);
    // The count must be six, since the payout below is looked up in the row for six marks.
    ASSERT_EQ(marked.size(), 6u);
    const int caught = static_cast<int>(std::count_if(marked.begin(), marked.end(), [&](int m) {
      return std::find(balls.begin(), balls.end(), m) != balls.end();
    }));
    // Each bet is one credit, so the table's pays add up without a factor.
    expected += pays->PayFor(6, caught);
    EXPECT_EQ(table.engine.TextOf(RowText(k, "TXT_Hit")), std::to_string(caught));
  }
  EXPECT_EQ(table.game().Winnings(), expected);
  EXPECT_EQ(table.manager().Credits(), 10000 - 20 + expected);
  // The balls are random, so a round without a winner is accepted too; the list must then be
  // empty.
  EXPECT_EQ(ObrellanKenoBettingSystem::GetInstance()->GetWinningCards().empty(), expected == 0);
}

TEST(ObrellanKenoTest, ASceneOfMoreCardsThanTheBadgesHoldIsRefused) {
  // A bare harness, because the shared table expects a scene that loads with its managers.
  Engine::Testing::Harness engine;
  // Twenty cards load in the tests above, so 21 is the first count past the limit.
  engine.LoadScene("TooMany", [](Engine::Scene& scene) { ObrellanKenoScene::BuildWithCards(scene, 21); });
  engine.Step(2);
  // The refusal leaves no game state manager behind, so no half-built table can be played.
  EXPECT_EQ(Keno::KenoGameStateManager::Instance(), nullptr);
  EXPECT_TRUE(engine.log().Contains("21 cards refused"));
}

}  // namespace
}  // namespace KenoTest

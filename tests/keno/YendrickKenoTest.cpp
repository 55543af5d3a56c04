// Four-card keno played by mouse: per-card bets and marks, the stored cards, the overview's views and rows, one
// shared draw paid card by card, the pay column's won row and the two-page help.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "shell/standalone/StandaloneGameCreator.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using Keno::KenoPaytable;
using namespace Keno::Yendrick;

constexpr const char* kCardKey = "YendrickKeno_Card_1";

std::string StoredMarks(std::initializer_list<int> indices) {
  std::string json = "{";
  for (int i = 0; i < 80; ++i) {
    const bool marked = std::find(indices.begin(), indices.end(), i) != indices.end();
    json += Engine::Str(i == 0 ? "" : ",", "\"", i, "\":", marked ? "true" : "false");
  }
  return json + "}";
}

// ---------------------------------------------------------------- the stored cards

TEST(YendrickKenoTest, AStoredCardComesBackSilentlyAndSetsTheNextQuickPick) {
  static int events;
  events = 0;
  SeveralCards table([](Table&) {
    Engine::Prefs::SetString(kCardKey, StoredMarks({2, 16, 79}));
    YendrickKenoCardManager::OnCardValuePicked.Add([](int) { ++events; });
  });
  EXPECT_EQ(events, 0);
  EXPECT_EQ(table.Marked(1), (std::vector<int>{3, 17, 80}));
  EXPECT_EQ(table.card(1).Picks, 3);
  EXPECT_EQ(table.card(1).QuickPicks, 3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_pick"), 0);
  table.engine.Click(CardButton(1));
  EXPECT_TRUE(table.engine.IsDrawn(CardValue(1, 3) + "/Badge"));
  EXPECT_FALSE(table.engine.IsDrawn(CardValue(1, 3) + "/Label"));
  // The other cards had nothing stored: empty, and a quick pick of six.
  EXPECT_EQ(table.card(2).Picks, 0);
  EXPECT_EQ(table.card(2).QuickPicks, 6);
  table.Play(1, 1, {});
  table.engine.Click(kQuickPick);
  EXPECT_EQ(table.card(1).Picks, 3);
  // Stored again when the scene goes.
  table.engine.LoadScene("Empty", [](Engine::Scene&) {});
  EXPECT_TRUE(Engine::Prefs::HasKey(kCardKey));
}

// Stored only when the scene went, a card's marks were lost to a kill: they are written when a draw starts.
TEST(YendrickKenoTest, AKillAfterADrawKeepsTheCardItWasPlayedOn) {
  SeveralCards table;
  table.Play(1, 1, {3, 17, 25});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  Engine::Testing::KillAndReadStoreBack();
  EXPECT_EQ(Engine::Json::Parse(Engine::Prefs::GetString(kCardKey)), Engine::Json::Parse(StoredMarks({2, 16, 24})));
}

// The four cards were saved in four writes when a draw started: a kill between them kept cards 1-2 of the new draw
// and 3-4 of the last one. They are one write now, taken between the first and the last listener of the draw's
// start, and a kill after it finds all four cards of that draw.
TEST(YendrickKenoTest, TheFourCardsADrawIsPlayedOnAreStoredInOneWrite) {
  static int saves, atDrawStart, afterDrawStart;
  saves = 0, atDrawStart = afterDrawStart = -1;
  SeveralCards table([](Table&) {
    // Added before the scene's own listeners: it runs first.
    // The observer counts each save's commit on the file worker: the saves handed so far land before a count.
    Keno::KenoGameStateManager::OnGameStateBegins.Add([](Keno::GameState state) {
      if (state != Keno::GameState::Draw) return;
      Engine::Prefs::Flush();
      atDrawStart = saves;
    });
  });
  Keno::KenoGameStateManager::OnGameStateBegins.Add([](Keno::GameState state) {
    if (state != Keno::GameState::Draw) return;
    Engine::Prefs::Flush();
    afterDrawStart = saves;
  });
  Engine::Prefs::SetSaveObserver([](int written) {
    if (written == 1) ++saves;
  });
  for (int c = 1; c <= 4; ++c) table.Play(c, 1, {c, c + 10, c + 20});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(afterDrawStart - atDrawStart, 1) << "one write for the four cards";
  Engine::Testing::KillAndReadStoreBack();
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Engine::Json::Parse(Engine::Prefs::GetString(Engine::Str("YendrickKeno_Card_", c))),
              Engine::Json::Parse(StoredMarks({c - 1, c + 9, c + 19})));
  }
}

TEST(YendrickKenoTest, AStoredCardThatCannotBeTrustedIsIgnoredAndCleared) {
  struct Case {
    const char* what;
    std::string stored;
  };
  std::string eleven = StoredMarks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const Case cases[] = {
      {"not JSON", "{\"0\": tr"},
      {"not an object", "[true, false]"},
      {"a key past the card", "{\"3\":true,\"80\":true}"},
      {"a key that is no index", "{\"3\":true,\"x\":true}"},
      {"a padded index", "{\"03\":true,\"5\":true}"},
      {"a mark that is no boolean", "{\"3\":1,\"5\":true}"},
      {"more marks than a card takes", eleven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    static std::string stored;
    stored = c.stored;
    SeveralCards table([](Table&) { Engine::Prefs::SetString(kCardKey, stored); });
    EXPECT_EQ(table.card(1).Picks, 0);
    EXPECT_TRUE(table.Marked(1).empty());
    EXPECT_EQ(table.card(1).QuickPicks, 6);
    EXPECT_FALSE(Engine::Prefs::HasKey(kCardKey));
  }
}

// ---------------------------------------------------------------- marks and bets

TEST(YendrickKenoTest, ACardTakesTenMarksAndAPressOnAMarkTakesItOff) {
  SeveralCards table;
  table.Play(2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(table.card(2).Picks, 10);
  table.MarkOn(2, {11});
  EXPECT_EQ(table.card(2).Picks, 10);
  EXPECT_FALSE(table.card(2).cardValues[10]->Picked);
  table.MarkOn(2, {4});
  EXPECT_EQ(table.card(2).Picks, 9);
  EXPECT_FALSE(table.card(2).cardValues[3]->Picked);
  // Quick pick: six on a card of one mark, as many as it had on a card of eight.
  table.Play(3, 1, {20});
  table.engine.Click(kQuickPick);
  EXPECT_EQ(table.card(3).Picks, 6);
  table.Play(4, 1, {1, 2, 3, 4, 5, 6, 7, 8});
  const std::vector<int> before = table.Marked(4);
  table.engine.Click(kQuickPick);
  EXPECT_EQ(table.card(4).Picks, 8);
  EXPECT_NE(table.Marked(4), before);
}

TEST(YendrickKenoTest, BetOneInTheOverviewFillsTheCardsLowestFirstAndBetMaxFillsThemAll) {
  SeveralCards table;
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.AllBets(), (std::vector<int>{1, 0, 0, 0}));
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.AllBets(), (std::vector<int>{1, 1, 0, 0}));
  table.bets().SetAllBets({2, 1, 1, 2});
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.AllBets(), (std::vector<int>{2, 2, 1, 2}));
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 7");
  table.engine.Click(kBetMax);
  EXPECT_EQ(table.AllBets(), (std::vector<int>{10, 10, 10, 10}));
  EXPECT_FALSE(table.engine.IsInteractable(kBetOne));
  EXPECT_FALSE(table.engine.IsInteractable(kBetMax));
  // On a card the label names it.
  table.engine.Click(CardButton(2));
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 2 10");
}

TEST(YendrickKenoTest, TheFirstBetAfterARoundStartsANewSetOfBets) {
  for (const bool onCard3 : {false, true}) {
    SCOPED_TRACE(onCard3 ? "on card 3" : "in the overview");
    SeveralCards table;
    table.Play(1, 3, {1, 2});
    table.Play(3, 2, {3, 4});
    table.engine.Click(kStart);
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.AllBets(), (std::vector<int>{3, 0, 2, 0}));
    if (onCard3) {
      table.engine.Click(CardButton(3));
      // Right after the round the card's marks are locked until a bet changes.
      table.MarkOn(3, {5});
      EXPECT_EQ(table.card(3).Picks, 2);
    }
    table.engine.Click(kBetOne);
    EXPECT_EQ(table.AllBets(), onCard3 ? (std::vector<int>{0, 0, 1, 0}) : (std::vector<int>{1, 0, 0, 0}));
    if (onCard3) {
      table.MarkOn(3, {5});
      EXPECT_EQ(table.card(3).Picks, 3);
    }
  }
}

TEST(YendrickKenoTest, StartWaitsForEveryCardWithABetAndClearsTheCardsWithout) {
  SeveralCards table([](Table&) { Engine::Prefs::SetString("YendrickKeno_Card_4", StoredMarks({29, 30, 31})); });
  table.Play(2, 1, {7});
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  // The card with a bet and too few marks keeps the other selector buttons locked.
  EXPECT_FALSE(table.engine.IsInteractable(CardButton(1)));
  table.MarkOn(2, {8});
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  // Marks on a card without a bet (card 4's, kept from an earlier visit) do not hold the start back, and go at
  // start.
  EXPECT_EQ(table.card(4).Picks, 3);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Draw);
  EXPECT_EQ(table.card(4).Picks, 0);
  EXPECT_EQ(table.card(2).Picks, 2);
  // The screen is back on the big board before the first ball.
  EXPECT_EQ(table.cards().ActiveIndex, -1);
  EXPECT_TRUE(YendrickKenoBoard::GetInstance()->isVisible);
}

TEST(YendrickKenoTest, AStartIsRefusedWhenTheCreditsDoNotCoverTheSumOfTheCardBets) {
  SeveralCards table;
  table.Play(1, 5, {1, 2});
  table.Play(2, 5, {3, 4});
  table.manager().SetCredits(9);
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 9);
  EXPECT_EQ(table.card(1).Picks, 2);
  // A change of marks lights start again; with the credits for the bets the round goes.
  table.manager().SetCredits(10);
  table.MarkOn(2, {5});
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Draw);
  EXPECT_EQ(table.manager().Credits(), 0);

  // A balance below the lowest bet is no dead end: the refusal brings the frame's play credits, and START is lit
  // for them at once, the marks and bets as they were.
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Step(60);
  table.manager().SetCredits(0);
  table.engine.Click(kStart);
  EXPECT_EQ(table.state(), Keno::GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), Common::Core::UI::StandaloneGameCreator::kResetCredits);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
}

// ---------------------------------------------------------------- the payout

TEST(YendrickKenoTest, ACardPaysItsBetTimesThePayTimesTheMultiplierRoundedHalfToEven) {
  struct Case {
    KenoPaytable::Key table;
    int picks, hits, pay;
    int payout;
  };
  // Bet 3 at a multiplier of 1.5: 15 x 1.5 = 22.5 and 21 x 1.5 = 31.5. (The keno game's round record keeps whole
  // multipliers, so the payout is asked at 1.5 directly; at the game's own multiplier of 1 it is bet x pay.)
  const Case cases[] = {{KenoPaytable::Key::Yendrick, 4, 3, 5, 22}, {KenoPaytable::Key::Fazzerin, 6, 4, 7, 32}};
  for (const Case& c : cases) {
    SeveralCards table;
    table.manager().paytableKey = c.table;
    table.manager().SetPaytable();
    ASSERT_EQ(table.manager().GetPaytable()->PayFor(c.picks, c.hits), c.pay);
    table.bets().SetAllBets({0, 3, 0, 0});
    table.card(2).Picks = c.picks;
    table.card(2).Draws = c.hits;
    EXPECT_EQ(table.card(2).PayoutAt(1.5f), c.payout);
    EXPECT_EQ(table.card(2).GetPayout(), 3 * c.pay);
  }
}

// Card 1 (bet 1) catches three of five (pays 3 a credit), card 2 (bet 5) none of five: the round pays 3 for a bet
// of 6, and the report says so.
TEST(YendrickKenoTest, TheRoundPaysAndReportsTheSumOfItsCards) {
  SeveralCards table;
  table.services.tracking = true;
  table.game().numDrawnNumbers = 3;
  const std::vector<int> bag = table.game().DrawBag();
  std::vector<int> others;
  for (int n = 1; n <= 80 && others.size() < 7; ++n) {
    if (std::find(bag.begin(), bag.begin() + 3, n) == bag.begin() + 3) others.push_back(n);
  }
  table.Play(1, 1, {bag[0], bag[1], bag[2], others[0], others[1]});
  table.Play(2, 5, {others[2], others[3], others[4], others[5], others[6]});
  table.engine.Click(kStart);
  EXPECT_EQ(table.manager().Credits(), 10000 - 6);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::ServerConnection; }, 2000));
  EXPECT_EQ(table.game().Winnings(), 3);
  EXPECT_EQ(table.services.posts, (std::vector<std::string>{"bet 6 win 3"}));
  EXPECT_EQ(table.manager().Credits(), 10000 - 6 + 3);
}

TEST(YendrickKenoTest, ARoundPlayedByMousePaysEveryCardFromTheSameBalls) {
  SeveralCards table;
  table.Play(1, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  table.Play(2, 1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  table.engine.Click(kOverview);
  table.engine.Click(kBetOne);  // the lowest bet first: card 3, which has no marks, so start stays dark
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  table.Play(3, 0, {40, 41});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  // An oracle of the draw: each card's catches among the twenty balls, paid by its own bet.
  const std::vector<int>& balls = table.game().CurrentChosen()->chosen;
  ASSERT_EQ(balls.size(), 20u);
  const KenoPaytable* pays = table.manager().GetPaytable();
  int expected = 0;
  for (int n = 1; n <= 3; ++n) {
    const std::vector<int> marked = table.Marked(n);
    const int caught = static_cast<int>(std::count_if(marked.begin(), marked.end(), [&](int m) {
      return std::find(balls.begin(), balls.end(), m) != balls.end();
    }));
    EXPECT_EQ(table.card(n).Draws, caught);
    expected += table.bets().GetBetAtIndex(n - 1) * pays->PayFor(static_cast<int>(marked.size()), caught);
  }
  EXPECT_EQ(table.game().Winnings(), expected);
  EXPECT_EQ(table.manager().Credits(), 10000 - 4 + expected);
  // One sound per ball: a hit where a card with a bet marked it, a miss elsewhere.
  const int hits = static_cast<int>(std::count_if(balls.begin(), balls.end(), [](int b) {
    return (b >= 1 && b <= 14) || b == 40 || b == 41;
  }));
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_hit"), hits);
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_miss"), 20 - hits);
}

// ---------------------------------------------------------------- the boards

TEST(YendrickKenoTest, TheBigBoardShowsTheMarksOfTheCardsWithABetInTheirBadges) {
  // Card 2 keeps marks from an earlier visit but has no bet.
  SeveralCards table([](Table&) { Engine::Prefs::SetString("YendrickKeno_Card_2", StoredMarks({59, 60})); });
  table.Play(1, 2, {5, 9});
  table.Play(3, 1, {9, 40});
  table.engine.Click(kOverview);
  const auto badge = [&](int n) { return table.engine.SpriteOf(BigCell(n) + "/Badge"); };
  EXPECT_EQ(badge(5), "yendrick_mark_0");
  EXPECT_EQ(badge(9), "yendrick_mark_all");
  EXPECT_EQ(badge(40), "yendrick_mark_2");
  EXPECT_TRUE(table.engine.IsDrawn(BigCell(40) + "/Badge"));
  EXPECT_FALSE(table.engine.IsDrawn(BigCell(60) + "/Badge"));
  EXPECT_FALSE(table.engine.IsDrawn(BigCell(40) + "/Text"));
  // The small boards: one grid per card with a bet; CHANGE VIEW toggles the two views.
  table.engine.Click(kChangeView);
  EXPECT_EQ(table.cards().boardIndex, 0);
  EXPECT_TRUE(YendrickKenoOverviewBoard::Instance()->isVisible);
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Board/SmallBoards/Content/Card3/Grid/CardValue_40/Badge"));
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/Board/SmallBoards/Content/Card2/Grid/CardValue_60/Badge"));
  table.engine.Click(kChangeView);
  EXPECT_EQ(table.cards().boardIndex, 1);
  table.engine.Click(kOverview);
  EXPECT_EQ(table.cards().boardIndex, 1);
}

TEST(YendrickKenoTest, TheBallsShowLastDrawnFirstAndColourEveryView) {
  SeveralCards table;
  table.Play(1, 1, {10, 20});
  table.Play(3, 1, {30, 31});
  table.Force({30, 10});
  table.game().numDrawnNumbers = 3;
  std::vector<int> shown;
  const Engine::EventHandle handle = Keno::KenoDrawAnimation::OnChosenDrawn.Add([&](int n) { shown.push_back(n); });
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(handle);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], 10);
  EXPECT_EQ(shown[2], 30);  // the first forced number shows last
  EXPECT_TRUE(table.card(1).cardValues[9]->Drawn);
  EXPECT_TRUE(table.card(2).cardValues[9]->Drawn);  // every card sees every ball
  const YendrickKenoOverviewBoard& small = *YendrickKenoOverviewBoard::Instance();
  const auto colour = [&](int board) {
    return small.Cell(board, 30)->GetComponent<Engine::Image>()->color;
  };
  EXPECT_EQ(colour(0), small.miscColors[0]);
  EXPECT_EQ(colour(1), small.miscColors[0]);
  EXPECT_EQ(colour(2), small.miscColors[1]);
  EXPECT_EQ(colour(3), small.miscColors[1]);
}

// ---------------------------------------------------------------- the pay panel and the help

TEST(YendrickKenoTest, TheOverviewRowsFollowTheBallsAndTheWonRowFlashesOnTheCard) {
  SeveralCards table;
  table.Play(1, 3, {1, 2, 3, 4, 5, 6});
  table.Play(2, 1, {70, 71});
  table.engine.Click(kOverview);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Overview/Row1/GRP_Card/TXT_Info"), "3/6");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/Overview/Row3"));
  table.Force({1, 2, 3, 4, 60});
  table.game().numDrawnNumbers = 5;
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  // Four of six pay 4 a credit at bet 3.
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Overview/Row1/GRP_Hits/TXT_Info"), "4");
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Overview/Row1/GRP_Payout/TXT_Info"), "12");
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Overview/Row2/GRP_Hits/TXT_Info"), "0");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/Overview/Row2/GRP_Payout"));
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Click(CardButton(1));
  table.engine.Step(2);
  auto* column = YendrickKenoPaytableBoard::GetInstance();
  const int row = column->WinningTextIndex();
  ASSERT_GE(row, 0);
  EXPECT_EQ(column->hitTexts[static_cast<size_t>(row)]->text, "4");
  EXPECT_EQ(column->hitTexts[static_cast<size_t>(row)]->color, column->hitTextFlashColor);
  EXPECT_TRUE(table.engine.IsDrawn(Engine::Str("Canvas/PayColumn/CardPays/Row", row)));
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/CardPays/HitsShown/Hits"), "4");
  // Then it blinks until a bet changes.
  table.engine.Advance(1.6);
  EXPECT_NE(column->hitTexts[static_cast<size_t>(row)]->color, column->hitTextFlashColor);
  table.engine.Click(kBetOne);
  table.engine.Advance(2);
  EXPECT_FALSE(table.engine.IsDrawn(Engine::Str("Canvas/PayColumn/CardPays/Row", row)));
  // A card that lost flashes nothing.
  table.engine.Click(CardButton(2));
  table.engine.Step(2);
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/CardPays/HitsShown"));
}

TEST(YendrickKenoTest, TheHelpOpensOnTheHighestCardBetAndHasTwoPages) {
  SeveralCards table;
  table.bets().SetAllBets({2, 7, 0, 4});
  table.engine.Click(kInfo);
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/GameInfo/Container"));
  EXPECT_EQ(table.engine.TextOf("Canvas/GameInfo/Container/Panel/Bet"), "BET 7");
  // Two of two pays 15 a credit.
  EXPECT_EQ(table.engine.TextOf("Canvas/GameInfo/Container/Panel/SeePaysPage/Pay2_2"), "105");
  for (int i = 0; i < 8; ++i) table.engine.Click("Canvas/GameInfo/Container/Panel/BetDown");
  EXPECT_EQ(table.engine.TextOf("Canvas/GameInfo/Container/Panel/Bet"), "BET 1");
  table.engine.Click("Canvas/GameInfo/Container/Panel/Help");
  const std::string page = "Canvas/GameInfo/Container/Panel/HelpPage/";
  EXPECT_TRUE(table.engine.IsDrawn(page + "Rules"));
  EXPECT_FALSE(table.engine.IsDrawn(page + "Rules2"));
  EXPECT_FALSE(table.engine.IsInteractable(page + "Page1"));
  table.engine.Click(page + "Page2");
  EXPECT_FALSE(table.engine.IsDrawn(page + "Rules"));
  EXPECT_TRUE(table.engine.IsDrawn(page + "Rules2"));
}

}  // namespace
}  // namespace KenoTest

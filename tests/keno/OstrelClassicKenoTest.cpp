// Cabinet multi-board keno played by mouse: the board bets, one bet and one roll-up for a round of several draws,
// forced balls and fresh bags in every draw, skipping, the pays table's slots and group highlight, borders,
// slave boards losing their bets, the first touch after a round, focus, the ten-board win table, and the menu
// strip with its scene switch.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/ui/KenoInGameUIManager.h"
#include "keno/ui/KenoPickScreen.h"
#include "tests/keno/CabinetKenoTable.h"

namespace KenoTest {
namespace {

using Ostrel::OstrelGlendorKenoPaytableBoard;

constexpr int kPick5[] = {1, 2, 3, 4, 5};  // five spots: 3 caught pay 3 a credit, 4 pay 13, 5 pay 838

void MarkFive(CabinetTable& table) {
  for (int n : kPick5) table.engine.Click(Spot(n));
}

TEST(OstrelClassicKenoTest, BetOneFillsTheBoardsOneCreditAtATimeThenRaisesThemAllAndWraps) {
  CabinetTable table;
  using Bets = std::vector<int>;
  EXPECT_EQ(table.bets().currentBets, (Bets{1, 0, 0}));
  const Bets expected[] = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {1, 0, 0}};
  for (const Bets& bets : expected) {
    ASSERT_TRUE(table.engine.Click(kBetOne));
    EXPECT_EQ(table.bets().currentBets, bets);
    // The boards that play are always the first ones.
    EXPECT_EQ(table.slave(0).isActive, bets[1] > 0);
    EXPECT_EQ(table.slave(1).isActive, bets[2] > 0);
  }
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 1");
  // Bet Max leaves the bet buttons usable; the next Bet One starts over.
  ASSERT_TRUE(table.engine.Click(kBetMax));
  EXPECT_EQ(table.bets().currentBets, (Bets{5, 5, 5}));
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 15");
  EXPECT_TRUE(table.engine.IsInteractable(kBetOne));
  EXPECT_EQ(table.state(), GameState::Pick);
  ASSERT_TRUE(table.engine.Click(kBetOne));
  EXPECT_EQ(table.bets().currentBets, (Bets{1, 0, 0}));
  EXPECT_EQ(table.bets().GetBetAtIndex(3), 0);
}

TEST(OstrelClassicKenoTest, AMainBoardThatLosesAndTwoSlaveBoardsThatWinRollUpOnceForTheWholeRound) {
  CabinetTable table;
  table.services.tracking = true;
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 1}));
  table.scripted().draws = {{1}, {1, 2, 3}, {1, 2, 3, 4}};
  int rollups = 0;
  std::vector<int> creditsAtDraws;
  const Engine::EventHandle rolled = Keno::KenoPlayBar::OnRollupComplete.Add([&rollups] { ++rollups; });
  const Engine::EventHandle drawn = Keno::KenoGameStateManager::OnGameStateBegins.Add([&](GameState s) {
    if (s == GameState::Draw) creditsAtDraws.push_back(table.manager().Credits());
  });
  ASSERT_TRUE(table.engine.Click(kStart));
  // The main draw's collect step rolls nothing up: the slave draws follow.
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.cabinet().CurrentSlaveIndex() == 1; }, 4000));
  EXPECT_EQ(table.engine.TextOf(kWin), "");
  EXPECT_TRUE(table.manager().IsPlayingAdditionalRounds());
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::ServerConnection; }, 20000));
  table.engine.Step(30);
  Keno::KenoPlayBar::OnRollupComplete.Remove(rolled);
  Keno::KenoGameStateManager::OnGameStateBegins.Remove(drawn);

  // The bet is taken once, at the main draw; the three draws see the same balance.
  EXPECT_EQ(creditsAtDraws, (std::vector<int>{9997, 9997, 9997}));
  EXPECT_EQ(rollups, 1);
  EXPECT_EQ(table.engine.TextOf(kWin), "16");
  EXPECT_EQ(table.manager().Credits(), 9997 + 3 + 13);
  EXPECT_EQ(Engine::Prefs::GetInt("OstrelKClassic_LastPaid", -1), 16);
  EXPECT_EQ(Engine::Prefs::GetInt("OstrelKClassic_Credits", -1), 10013);
  // One round posted, with its whole bet and win; its answer lets the next round start.
  EXPECT_EQ(table.services.posts, (std::vector<std::string>{"bet 3 win 16"}));
  EXPECT_EQ(Count(table.journal, "ServerConnection"), 1);
  APIInterface::FinishDrawDetailsUpdate();
  EXPECT_EQ(table.state(), GameState::Pick);
}

TEST(OstrelClassicKenoTest, OnlyTheMainBoardPlaysWhenOnlyItCarriesABet) {
  CabinetTable table;
  ASSERT_TRUE(table.engine.Click(Spot(1)));
  // One spot, or no bet beyond the floor, keeps START dark.
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  ASSERT_TRUE(table.engine.Click(Spot(2)));
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  table.scripted().draws = {{1, 2}};
  bool additional = false;
  const Engine::EventHandle watch = Keno::KenoGameStateManager::OnGameStateBegins.Add(
      [&](GameState) { additional = additional || table.manager().IsPlayingAdditionalRounds(); });
  ASSERT_TRUE(table.PlayRound());
  Keno::KenoGameStateManager::OnGameStateBegins.Remove(watch);
  EXPECT_FALSE(additional);
  EXPECT_EQ(Count(table.journal, "Draw"), 1);
  EXPECT_EQ(table.manager().Credits(), 9999 + 15);
}

TEST(OstrelClassicKenoTest, ForcedBallsLeadEveryDrawAndEverySlaveDrawHasAFullBag) {
  CabinetTable table(BuildPlain3, Ostrel::OstrelClassicKeno3HScene::kName);
  ASSERT_TRUE(table.MarkSpots({7, 8, 9}));
  ASSERT_TRUE(table.BetTo({1, 1, 1}));
  table.Force({7, 8, 9});
  std::vector<std::vector<int>> firstBalls;
  std::vector<size_t> bags;
  const Engine::EventHandle watch = Keno::KenoGameStateManager::OnGameStateBegins.Add([&](GameState s) {
    if (s != GameState::Draw) return;
    const std::vector<int>& chosen = table.game().CurrentChosen()->chosen;
    firstBalls.emplace_back(chosen.begin(), chosen.begin() + 3);
    // What the twenty balls left in the bag.
    bags.push_back(table.game().DrawBag().size());
  });
  ASSERT_TRUE(table.PlayRound());
  Keno::KenoGameStateManager::OnGameStateBegins.Remove(watch);
  // The same forced balls in all three draws, each from a new full bag (so the main draw's numbers come again).
  EXPECT_EQ(firstBalls, (std::vector<std::vector<int>>(3, {7, 8, 9})));
  EXPECT_EQ(bags, (std::vector<size_t>{60, 60, 60}));
  EXPECT_EQ(table.main().Hits(), 3);
  EXPECT_EQ(table.slave(0).numHits, 3);
  EXPECT_EQ(table.slave(1).numHits, 3);
}

TEST(OstrelClassicKenoTest, ForcedBallsNeverReachATrackedRound) {
  CabinetTable table(BuildPlain3, Ostrel::OstrelClassicKeno3HScene::kName);
  table.services.tracking = true;
  ASSERT_TRUE(table.MarkSpots({7, 8, 9}));
  table.Force({7, 8, 9});
  ASSERT_TRUE(Keno::KenoPickScreen::HasPicks());
  ASSERT_TRUE(table.engine.Click(kStart));
  const std::vector<int>& chosen = table.game().CurrentChosen()->chosen;
  EXPECT_NE(std::vector<int>(chosen.begin(), chosen.begin() + 3), (std::vector<int>{7, 8, 9}));
  EXPECT_FALSE(table.game().DrawWasForced());
}

TEST(OstrelClassicKenoTest, SkipInTheMainDrawShowsTheRestAtOnceAndSkipsEveryLaterDelayAndTheRollUp) {
  CabinetTable table;
  Keno::KenoGameStateManager::SetGameSpeed(0);  // 0.35 s a ball: twenty balls take 7 s without a skip
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 1}));
  table.scripted().draws = {{1, 2, 3, 4, 5}, {1, 2, 3}, {}};
  int balls = 0;
  const Engine::EventHandle counted = Keno::KenoDrawAnimation::OnChosenDrawn.Add([&balls](int) { ++balls; });
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_TRUE(table.engine.IsDrawn(kSkip));
  table.engine.Advance(1.3);
  ASSERT_GT(balls, 0);
  ASSERT_LT(balls, 20);
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click(kSkip));
  // The ball waiting for its turn comes, and every one after it with it.
  table.engine.Advance(0.36);
  EXPECT_EQ(balls, 20);
  EXPECT_FALSE(table.engine.IsDrawn(kSkip));
  const float skipped = Engine::Time::time();
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.RoundOver(); }, 2000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(counted);
  // Two more draws with no pace and no roll-up (838 + 3 would take 5.6 s): the sparkles of the main board's
  // catch of five are the only wait.
  EXPECT_LT(Engine::Time::time() - skipped, 4.0f);
  EXPECT_EQ(balls, 60);
  EXPECT_EQ(table.manager().Credits(), 9997 + 838 + 3);
  // Caught and missed without a sound.
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_miss"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_catch_win_5"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_catch_1"), 0);
  // The next round plays at its pace again.
  EXPECT_TRUE(Ostrel::OstrelGlendorKenoDrawAnimation::GetInstance()->IsSkippingAnimations());
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_FALSE(Ostrel::OstrelGlendorKenoDrawAnimation::GetInstance()->IsSkippingAnimations());
  EXPECT_TRUE(table.engine.IsDrawn(kSkip));
}

TEST(OstrelClassicKenoTest, NineMarksFillLineSlotsZeroToTwoAndFiveToSeven) {
  CabinetTable table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  auto& pays = dynamic_cast<OstrelGlendorKenoPaytableBoard&>(table.pays());
  const auto slot = [&pays](int i, const char* name) { return pays.SlotText(i, name)->text; };
  const std::pair<const char*, const char*> expected[] = {{"9", "10000"}, {"8", "4700"}, {"7", "362"}, {"", ""},
                                                          {"", ""},       {"6", "44"},   {"5", "6"},   {"4", "1"}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i, OstrelGlendorKenoPaytableBoard::kHitsName), expected[i].first);
    EXPECT_EQ(slot(i, OstrelGlendorKenoPaytableBoard::kWinName), expected[i].second);
  }
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Marked"), "9");
}

// At the top bet the ten-mark row's wins reach five digits (10 of 10 pays 50,000 at bet 5): every line's catch and
// win fits its text at the column's full font, so no digit is dropped.
TEST(OstrelClassicKenoTest, FiveDigitWinsFitTheirLinesAtTheTopBet) {
  CabinetTable table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  auto& pays = dynamic_cast<OstrelGlendorKenoPaytableBoard&>(table.pays());
  EXPECT_EQ(pays.SlotText(0, OstrelGlendorKenoPaytableBoard::kWinName)->text, "50000");
  for (int i = 0; i < 8; ++i) {
    for (const char* name : {OstrelGlendorKenoPaytableBoard::kHitsName, OstrelGlendorKenoPaytableBoard::kWinName}) {
      const Engine::Text* text = pays.SlotText(i, name);
      SCOPED_TRACE(Engine::Str("slot ", i, " ", name, " '", text->text, "'"));
      EXPECT_LE(text->preferredWidth(), Engine::RectTransform::On(*text->gameObject()).size().x);
    }
  }
}

// A slave board on every board count: its spots without numbers, and its dashboard's BET, HITS and WIN one line
// each, caption and value at a size a player reads (they were shrunk to about 5 pixels in one line), a five-digit
// win beside its caption, every line inside its board and every board inside the board panel; the big board's
// spots keep their numbers.
TEST(OstrelClassicKenoTest, SlaveBoardDashboardsStackTheirLinesReadablyInsideTheirBoards) {
  struct Count {
    void (*build)(Engine::Scene&);
    const char* name;
  };
  const Count counts[] = {
      {BuildPlain3, Ostrel::OstrelClassicKeno3HScene::kName},
      {[](Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, CabinetDesignFor(5, false, false)); },
       Ostrel::OstrelClassicKeno5HScene::kName},
      {BuildScripted10, Ostrel::OstrelClassicKeno10HScene::kName},
  };
  for (const Count& count : counts) {
    SCOPED_TRACE(count.name);
    CabinetTable table(count.build, count.name);
    table.engine.Step(2);
    EXPECT_EQ(table.engine.TextOf(Spot(45) + "/Text"), "45");
    const Engine::Rect room = Engine::RectTransform::On(*table.engine.Find("Canvas/Board/GRP_Boards")).ScreenRect();
    for (int k = 0; table.engine.Find(Slave(k)) != nullptr; ++k) {
      SCOPED_TRACE(Engine::Str("slave ", k));
      Engine::GameObject* slave = table.engine.Find(Slave(k));
      const Engine::Rect board = Engine::RectTransform::On(*slave).ScreenRect();
      EXPECT_TRUE(room.xMin() <= board.xMin() && board.xMax() <= room.xMax() && room.yMin() <= board.yMin() && board.yMax() <= room.yMax())
          << board.xMin() << "," << board.yMin() << " " << board.xMax() << "," << board.yMax() << " in " << room.xMin() << "," << room.yMin() << " " << room.xMax() << "," << room.yMax();
      // Its spots show their marks by colour alone: numbers a few pixels tall could not be read.
      for (int n : {1, 45, 80}) EXPECT_EQ(table.engine.TextOf(Slave(k) + Engine::Str("/Spot", n, "/Text")), "") << n;
      float above = board.yMax();
      for (int line = 0; line < 3; ++line) {
        auto* caption = slave->Find(Engine::Str("GRP_Dashboard/Caption", line))->GetComponent<Engine::Text>();
        auto* value = slave->Find(std::string("GRP_Dashboard/") + (line == 0 ? "TXT_Bet" : line == 1 ? "TXT_Hits" : "TXT_Win"))
                          ->GetComponent<Engine::Text>();
        value->text = "10000";
        const Engine::Rect at = Engine::RectTransform::On(*caption->gameObject()).ScreenRect();
        EXPECT_GE(caption->fontSize, 15) << caption->text;
        EXPECT_GE(value->fontSize, 15);
        EXPECT_FALSE(caption->resizeTextForBestFit || value->resizeTextForBestFit);
        EXPECT_LE(caption->preferredWidth() + value->preferredWidth() + 8, board.width) << caption->text;
        EXPECT_LE(at.yMax(), above + 0.5f) << caption->text;  // under the line above it, in order
        EXPECT_GE(at.yMin(), board.yMin() - 0.5f) << caption->text;
        above = at.yMin();
      }
    }
  }
}

TEST(OstrelClassicKenoTest, WinningBoardsAreHighlightedGroupByGroupUnlessEveryBoardWonAlike) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> draws;
    size_t groups, lines;
  };
  const Case cases[] = {
      // 4, 5 and 4 caught: the main board and slave board 1, then slave board 0.
      {"4-5-4", {{1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4}}, 2, 2},
      {"all three alike", {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CabinetTable table;
    MarkFive(table);
    ASSERT_TRUE(table.BetTo({1, 1, 1}));
    table.scripted().draws = c.draws;
    ASSERT_TRUE(table.PlayRound());
    table.engine.Step();
    Ostrel::OstrelKenoPaysBoard& pays = table.pays();
    ASSERT_EQ(pays.hitGroups.size(), c.groups);
    EXPECT_EQ(pays.flashIndices.size(), c.lines);
    EXPECT_TRUE(pays.IsDisplayingWins());
    const auto shaded = [&table](int board) {
      return board < 0 ? table.main().betOverlay->activeSelf() : table.slave(board).betOverlay->activeSelf();
    };
    if (c.groups == 1) {
      // Nothing to tell apart: no board is shaded, now or later.
      table.engine.Advance(5.5);
      EXPECT_FALSE(shaded(-1) || shaded(0) || shaded(1));
      continue;
    }
    EXPECT_EQ(pays.hitGroups[0], (std::pair<int, std::vector<int>>{4, {-1, 1}}));
    EXPECT_EQ(pays.hitGroups[1], (std::pair<int, std::vector<int>>{5, {0}}));
    // The first group now, for 2 s; the second 5 s later.
    EXPECT_FALSE(shaded(-1));
    EXPECT_FALSE(shaded(1));
    EXPECT_TRUE(shaded(0));
    table.engine.Advance(2.2);
    EXPECT_FALSE(shaded(0));
    table.engine.Advance(3.0);
    EXPECT_TRUE(shaded(-1));
    EXPECT_TRUE(shaded(1));
    EXPECT_FALSE(shaded(0));
    // A bet change stops the blinking and the highlight.
    table.engine.Advance(2.2);
    ASSERT_TRUE(table.engine.Click(kBetOne));
    EXPECT_FALSE(pays.IsDisplayingWins());
    table.engine.Advance(5.5);
    EXPECT_FALSE(shaded(-1) || shaded(0) || shaded(1));
  }
}

TEST(OstrelClassicKenoTest, TheBorderOfTenMarksStaysUnlitForOneCatchAndTakesColourTwoForFive) {
  CabinetTable table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  const std::vector<Engine::Color>& colors = table.main().borderOverlayColors;
  const auto color = [](const Engine::Ref<Engine::GameObject>& overlay) { return overlay->GetComponent<Engine::Image>()->color; };
  table.main().SetHits(1);
  table.slave(0).SetHits(1);
  EXPECT_FALSE(table.main().hitOverlay->activeSelf());
  // A slave board always shows its border, unlit in colour 0.
  EXPECT_TRUE(table.slave(0).hitOverlay->activeSelf());
  EXPECT_EQ(color(table.slave(0).hitOverlay), colors[0]);
  table.main().SetHits(5);
  EXPECT_TRUE(table.main().hitOverlay->activeSelf());
  EXPECT_EQ(color(table.main().hitOverlay), colors[2]);
  // Five of ten is the lowest paying catch.
  EXPECT_TRUE(table.main().hasWin());
  table.main().SetHits(4);
  EXPECT_FALSE(table.main().hasWin());
}

TEST(OstrelClassicKenoTest, ASlaveBoardThatLosesItsBetDropsItsMarksAndCopiesThemAgainWithANewBet) {
  CabinetTable table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3}));
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  const auto slaveMarks = [&table](int index) {
    std::vector<int> marks;
    for (const auto& spot : table.slave(index).Values) {
      if (spot->isPicked) marks.push_back(spot->number);
    }
    return marks;
  };
  EXPECT_EQ(slaveMarks(0), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(table.engine.IsDrawn(Slave(0) + "/TXT_BetReminder"));
  ASSERT_TRUE(table.BetTo({5, 5, 5}));
  ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_EQ(table.bets().currentBets, (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(slaveMarks(0).empty());
  EXPECT_TRUE(table.engine.IsDrawn(Slave(0) + "/IMG_Shade"));
  EXPECT_TRUE(table.engine.IsDrawn(Slave(0) + "/TXT_BetReminder"));
  // The main board's marks of now, not of then.
  ASSERT_TRUE(table.MarkSpots({4}));
  ASSERT_TRUE(table.engine.Click(kBetOne));
  EXPECT_EQ(slaveMarks(0), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(table.engine.IsDrawn(Slave(0) + "/IMG_Shade"));
}

TEST(OstrelClassicKenoTest, TheFirstTouchAfterARoundClearsTheCatchesBordersAndWinsOfEveryBoard) {
  CabinetTable table;
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  table.scripted().draws = {{1, 2, 3}, {1, 2, 3, 4}};
  ASSERT_TRUE(table.PlayRound());
  ASSERT_EQ(table.main().Hits(), 3);
  ASSERT_EQ(table.slave(0).numHits, 4);
  EXPECT_EQ(table.engine.TextOf(Slave(0) + "/GRP_Dashboard/TXT_Win"), "13");
  ASSERT_TRUE(table.engine.Click(Spot(20)));
  EXPECT_EQ(table.main().Hits(), 0);
  EXPECT_EQ(table.slave(0).numHits, 0);
  EXPECT_FALSE(table.slave(0).hitOverlay->activeSelf());
  EXPECT_FALSE(table.main().hitOverlay->activeSelf());
  EXPECT_EQ(table.engine.TextOf(Slave(0) + "/GRP_Dashboard/TXT_Win"), "");
  EXPECT_EQ(table.engine.TextOf("Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/TXT_Win"), "");
  // Then the touch marks, on the main board and on the playing slave board.
  EXPECT_EQ(table.main().numPicked, 6);
  EXPECT_TRUE(table.slave(0).ValueFor(20)->isPicked);
  EXPECT_FALSE(table.slave(0).ValueFor(1)->isHit);
}

TEST(OstrelClassicKenoTest, ATouchedSlaveBoardComesForwardAndGoesBackAfterTwoAndAHalfSeconds) {
  CabinetTable table;
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  ASSERT_TRUE(table.engine.Click(Slave(0)));
  EXPECT_TRUE(table.slave(0).isFocused);
  EXPECT_EQ(table.slave(0).gameObject()->GetComponent<Engine::Canvas>()->sortingOrder, 4);
  // It grows as far as the room round it goes, short of the focus scale (which would run it over its neighbours).
  EXPECT_FLOAT_EQ(table.slave(0).gameObject()->transform.localScale.x, table.slave(0).focusScale);
  EXPECT_GT(table.slave(0).focusScale, 1.0f);
  EXPECT_LT(table.slave(0).focusScale, Keno::Ostrel_Classic::OstrelGlendorKenoBoard::kFocusScale);
  EXPECT_TRUE(table.main().betOverlay->activeSelf());
  table.engine.Advance(2.6);
  EXPECT_FALSE(table.slave(0).isFocused);
  EXPECT_FLOAT_EQ(table.slave(0).gameObject()->transform.localScale.x, 1.0f);
  EXPECT_FALSE(table.main().betOverlay->activeSelf());
  // Not during a draw.
  ASSERT_TRUE(table.engine.Click(kStart));
  table.main().FocusSlaveBoard(0);
  EXPECT_FALSE(table.slave(0).isFocused);
}

TEST(OstrelClassicKenoTest, TheTenBoardWinTableListsTheWinningBoardsInTheOrderTheirDrawsEnded) {
  CabinetTable table(BuildScripted10, Ostrel::OstrelClassicKeno10HScene::kName);
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  table.scripted().draws = {{1, 2, 3}, {}, {}, {1, 2, 3}, {}, {}, {1, 2, 3, 4}, {}, {}, {}};
  ASSERT_TRUE(table.PlayRound(40000));
  const auto row = [&table](int i, const char* text) { return table.engine.TextOf(Engine::Str("Canvas/PayColumn/WinRow", i, "/", text)); };
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/PayColumn/WinTableHeader"));
  EXPECT_EQ(row(0, "TXT_Hits"), "3 of 5");
  EXPECT_EQ(row(1, "TXT_Hits"), "3 of 5");
  EXPECT_EQ(row(2, "TXT_Hits"), "4 of 5");
  EXPECT_EQ(row(2, "TXT_Winnings"), "13");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/WinRow3"));
  // The ten-board pays lines, the highest catch first.
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Hit0"), "5");
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Win2"), "3");
  EXPECT_EQ(table.manager().Credits(), 9990 + 3 + 3 + 13);
  ASSERT_TRUE(table.engine.Click(Spot(30)));
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/WinRow0"));
}

TEST(OstrelClassicKenoTest, ARoundIsRefusedWhenTheCreditsDoNotCoverTheBetsOfAllTheBoards) {
  CabinetTable table(BuildScripted3, Ostrel::OstrelClassicKeno3HScene::kName, [] { Engine::Prefs::SetInt("OstrelKClassic_Credits", 2); });
  MarkFive(table);
  ASSERT_TRUE(table.BetTo({1, 1, 1}));
  table.engine.Click(kStart);
  table.engine.Step(3);
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 2);
  // Two boards are covered.
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  table.scripted().draws = {{}, {}};
  ASSERT_TRUE(table.PlayRound());
  EXPECT_EQ(table.manager().Credits(), 0);
}

TEST(OstrelClassicKenoTest, ASparkleThatNeverPutsItselfAwayHoldsTheRoundOnlyBriefly) {
  CabinetTable table;
  MarkFive(table);
  table.scripted().draws = {{1, 2, 3, 4, 5}};
  // Its clip gone, nothing ends the sparkle of the catch of five.
  Engine::GameObject* sparkle = table.main().winOverlay.Get();
  sparkle->GetComponent<Engine::Animator>()->controller = nullptr;
  float drawEnd = 0, collected = 0;
  const Engine::EventHandle ended = Keno::KenoDrawAnimation::OnCompleteDrawAnimation.Add([&drawEnd] { drawEnd = Engine::Time::time(); });
  const Engine::EventHandle began = Keno::KenoGameStateManager::OnGameStateBegins.Add([&collected](GameState s) {
    if (s == GameState::CollectWinnings) collected = Engine::Time::time();
  });
  ASSERT_TRUE(table.PlayRound());
  Keno::KenoDrawAnimation::OnCompleteDrawAnimation.Remove(ended);
  Keno::KenoGameStateManager::OnGameStateBegins.Remove(began);
  EXPECT_NEAR(collected - drawEnd, 1.0f, 0.1f);
  EXPECT_FALSE(sparkle->activeSelf());
  EXPECT_EQ(table.manager().Credits(), 9999 + 838);
}

TEST(OstrelClassicKenoTest, AFirstRunStripShowsTenThousandCreditsAndNothingPaidAndSwitchesScenes) {
  {
    Table root(Ostrel::OstrelClassicKenoScene::kName, Ostrel::OstrelClassicKenoScene::Build);
    EXPECT_EQ(root.engine.TextOf("Canvas/Strip/Panel/Credits/Value"), "10,000");
    EXPECT_EQ(root.engine.TextOf("Canvas/Strip/Panel/LastPaid/Value"), "0");
    EXPECT_TRUE(root.engine.IsInteractable(StripButton(2)));
  }
  CabinetTable table(Ostrel::OstrelClassicKeno3HScene::Build, Ostrel::OstrelClassicKeno3HScene::kName);
  Engine::SceneManager::Register(Ostrel::OstrelClassicKeno5HScene::kName, -1, Ostrel::OstrelClassicKeno5HScene::Build);
  // Over a game the strip waits for the menu button.
  EXPECT_FALSE(table.engine.IsDrawn(StripButton(0)));
  ASSERT_TRUE(table.engine.Click(kMenu));
  ASSERT_TRUE(table.engine.IsDrawn(StripButton(0)));
  // The scene on screen only closes the strip.
  ASSERT_TRUE(table.engine.Click(StripButton(0)));
  EXPECT_FALSE(table.engine.IsDrawn(StripButton(0)));
  EXPECT_TRUE(table.engine.Click(kBetOne));
  ASSERT_TRUE(table.engine.Click(kMenu));
  ASSERT_TRUE(table.engine.Click(StripButton(1)));
  ASSERT_TRUE(table.engine.StepUntil([] { return Engine::SceneManager::GetActiveScene()->name() == Ostrel::OstrelClassicKeno5HScene::kName; }, 30));
  table.engine.Step(2);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), Ostrel::OstrelClassicKeno5HScene::kName);
  EXPECT_EQ(Ostrel::OstrelGlendorKenoBettingSystem::GetInstance()->totalBoardCount, 5);
}

TEST(OstrelClassicKenoTest, ARoundPlayedByClicksOnThreeBoardsInsideTheKenoFrame) {
  CabinetTable table(Ostrel::OstrelClassicKeno3HScene::Build, Ostrel::OstrelClassicKeno3HScene::kName);
  ASSERT_NE(dynamic_cast<Common::Keno::Core::AppUI::KenoInGameUIManager*>(Common::Core::AppUI::InGameUIManager::GetInstance()), nullptr);
  ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_TRUE(table.engine.Click(kQuickPick));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.board().isQuickPicking; }, 600));
  ASSERT_TRUE(table.PlayRound());
  EXPECT_EQ(Count(table.journal, "Draw"), 3);
  const int won = table.cabinet().Winnings();
  EXPECT_EQ(won, table.main().myWinnings() + table.slave(0).myWinnings() + table.slave(1).myWinnings());
  EXPECT_EQ(table.manager().Credits(), 10000 - 3 + won);
}

}  // namespace
}  // namespace KenoTest

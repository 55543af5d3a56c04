// Eight-board keno: the multiplier draw and its weights, the eight bags, the bets in steps of 2, Start waiting
// for every board, the interleaved draw with its bonus balls (and a draw that cannot fly its balls), and a round
// played by mouse that pays every board's win times its multiplier.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/chappow/ChappowKenoBoards.h"
#include "keno/games/chappow/ChappowKenoPays.h"
#include "keno/games/chappow/ChappowKenoRound.h"
#include "keno/games/chappow/ChappowKenoScene.h"
#include "tests/keno/CabinetKenoTable.h"

namespace KenoTest {
namespace {

namespace Chappow = Keno::Chappow;
using Chappow::ChappowKenoVornic;

void BuildFrameless(Engine::Scene& scene) {
  Ostrel::Cabinet::CabinetDesign d = Chappow::ChappowKenoScene::Design();
  d.table.frame = Keno::Table::FrameForm::None;
  Ostrel::Cabinet::BuildCabinetTable(scene, d);
}

struct EightBoards : Table {
  EightBoards() : Table(Chappow::ChappowKenoScene::kName, BuildFrameless) { Keno::KenoGameStateManager::SetGameSpeed(3); }

  Chappow::ChappowKenoGame& game() const { return *Chappow::ChappowKenoGame::GetInstance(); }
  Chappow::ChappowKenoMainBoard& main() const { return *Chappow::ChappowKenoMainBoard::GetInstance(); }
  Chappow::ChappowKenoSlaveBoard& slave(int k) const { return *main().GetSlaveAtIndex(k); }
  Chappow::ChappowKenoBetSystem& bets() const { return *Chappow::ChappowKenoBetSystem::GetInstance(); }
  Chappow::ChappowKenoDrawAnimation& animation() const { return *Chappow::ChappowKenoDrawAnimation::GetInstance(); }
  ChappowKenoVornic& vornic() const { return *ChappowKenoVornic::Instance; }
  bool Drawing() const { return state() == GameState::Draw; }
};

TEST(ChappowKenoTest, TheMultiplierDrawKeepsItsRunningSumComparison) {
  struct Case {
    int r, multiplier;
  };
  for (const Case c : {Case{0, 1}, {500, 1}, {501, 2}, {850, 2}, {851, 3}, {1050, 3}, {1051, 4}, {1200, 4}, {1201, 5}, {1229, 5}}) {
    EXPECT_EQ(ChappowKenoVornic::MultiplierForDraw(c.r), c.multiplier) << "r = " << c.r;
  }
  // 10^5 seeded draws against 501/350/200/150/29 of 1,230.
  Engine::Random::InitState(135);
  std::array<int, 6> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(ChappowKenoVornic::MultiplierForDraw(Engine::Random::Range(0, 1230)))];
  const std::array<int, 5> weights = {501, 350, 200, 150, 29};
  for (size_t m = 1; m <= 5; ++m) {
    const double expected = kDraws * weights[m - 1] / 1230.0;
    EXPECT_NEAR(counts[m], expected, 5 * std::sqrt(expected)) << "x" << m;
  }
}

// The owner's figure: the pay table's return with the multipliers' mean, per credit bet.
TEST(ChappowKenoTest, TheReturnWithTheMultipliersPassesAHundredPercentAtTwoToSixSpots) {
  const Keno::KenoPaytable* table = Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Chappow);
  ASSERT_NE(table, nullptr);
  const double meanMultiplier = (501 * 1 + 350 * 2 + 200 * 3 + 150 * 4 + 29 * 5) / 1230.0;
  const auto choose = [](int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
  };
  std::array<double, 11> rtp{};
  for (int spots = 2; spots <= 10; ++spots) {
    double perUnit = 0;
    for (int hits = 1; hits <= spots; ++hits) {
      perUnit += choose(20, hits) * choose(60, spots - hits) / choose(80, spots) * table->PayFor(spots, hits);
    }
    rtp[static_cast<size_t>(spots)] = perUnit / 2 * meanMultiplier;
    std::cout << "Eight-board keno return at " << spots << " spots: " << rtp[static_cast<size_t>(spots)] * 100 << " %\n";
  }
  for (int spots = 2; spots <= 6; ++spots) EXPECT_GT(rtp[static_cast<size_t>(spots)], 1.0) << spots;
  EXPECT_NEAR(rtp[2], 1.43, 0.01);
}

// The side column has a line for every paying catch of the eight-board table, which pays more catches than the
// three-board one: seven at 10 spots (10 down to 4), six at 8, four at 5; each line reads its catch and win.
TEST(ChappowKenoTest, TheSideColumnHasALineForEveryPayingCatch) {
  EightBoards table;
  auto* column = Engine::GameObject::FindObjectOfType<Chappow::ChappowKenoBoardPaysColumn>();
  ASSERT_NE(column, nullptr);
  const Keno::KenoPaytable* pays = Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Chappow);
  for (int marks = 2; marks <= 10; ++marks) {
    SCOPED_TRACE(marks);
    const std::vector<int>& row = pays->GetWinsForPick(marks);
    const auto paying = static_cast<size_t>(std::count_if(row.begin(), row.end(), [](int pay) { return pay != 0; }));
    const std::vector<int> slots = column->GetTextGroupsTableLayout(marks);
    EXPECT_EQ(slots.size(), paying);
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size());
  }
  // At 10 spots and a board bet of 10 (five units): 10 of 10 pays 35,000 on the first line, 4 of 10 the last.
  column->UpdateDisplay(10, 10, 1);
  ASSERT_EQ(column->hitTexts.size(), 7u);
  EXPECT_EQ(column->hitTexts.back()->text, "10");
  EXPECT_EQ(column->winTexts.back()->text, "35000");
  EXPECT_EQ(column->hitTexts.front()->text, "4");
}

TEST(ChappowKenoTest, ANewGameOpensWithTenSpotsOnEveryBoardAndEightBagsOfTwentyDistinctNumbers) {
  EightBoards table;
  EXPECT_EQ(table.main().numPicked, 10);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(table.slave(k).numPicked, 10) << k;
  ASSERT_EQ(table.game().drawBags.size(), 8u);
  for (const auto& bag : table.game().drawBags) {
    ASSERT_EQ(bag.size(), 20u);
    const std::set<int> distinct(bag.begin(), bag.end());
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 80);
  }
  EXPECT_EQ(table.game().DrawFromBagIndex(8), 0);
  EXPECT_EQ(table.manager().CreditsKey(), "ChappowKeno_Credits");
  EXPECT_EQ(table.main().BoardKey(), "ChappowKeno_Board");
}

TEST(ChappowKenoTest, BetOneAddsTwoToEveryBoardAndWrapsFromTheMaximumToTwo) {
  EightBoards table;
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  for (int bet = 2; bet <= 10; bet += 2) {
    ASSERT_TRUE(table.engine.Click(kBetOne));
    EXPECT_EQ(table.bets().currentBets, std::vector<int>(8, bet));
  }
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 80");
  ASSERT_TRUE(table.engine.Click(kBetOne));
  EXPECT_EQ(table.bets().currentBets, std::vector<int>(8, 2));
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  // One further board below two spots holds the round back, whatever the other seven hold.
  table.slave(4).EraseAllPicks();
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  EXPECT_TRUE(table.engine.IsInteractable(kErase));
}

TEST(ChappowKenoTest, ARoundIsRefusedWhenTheCreditsAreBelowTheTotalBet) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  table.manager().SetCredits(79);
  table.engine.Click(kStart);
  table.engine.Step(3);
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 79);
}

// Two draws at one table: the second builds its queue in the first one's entries, so none of the first draw's
// bonus balls may fly again.
TEST(ChappowKenoTest, EveryBoardAtX1FliesExactlyTheBoardsBallsAndAnX5BoardShowsTwoToFiveInOrder) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetOne));
  for (const int boosted : {3, -1}) {
    ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::Pick; }, 6000));
    std::vector<std::pair<int, int>> reveals;
    Engine::EventHandle handle = ChappowKenoVornic::OnMultiplierChanged.Add([&reveals](int board, int m) { reveals.emplace_back(board, m); });
    ASSERT_TRUE(table.engine.Click(kStart));
    ASSERT_TRUE(table.Drawing());
    // The multipliers are drawn as the Draw begins; the balls read them half a second later.
    for (int b = 0; b < 8; ++b) table.vornic().boardInfos[static_cast<size_t>(b)].SetMultiplier(b == boosted ? 5 : 1);
    ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.Drawing(); }, 6000));
    ChappowKenoVornic::OnMultiplierChanged.Remove(handle);
    if (boosted < 0) {
      EXPECT_EQ(table.animation().TotalBalls(), 160);
      EXPECT_TRUE(reveals.empty());
    } else {
      EXPECT_EQ(table.animation().TotalBalls(), 164);
      EXPECT_EQ(reveals, (std::vector<std::pair<int, int>>{{3, 2}, {3, 3}, {3, 4}, {3, 5}}));
      EXPECT_EQ(table.engine.TextOf("Canvas/Board/GRP_Boards/GRP_Slaves/Slave2/IMG_Multiplier/TXT_Multiplier"), "5X");
    }
    EXPECT_EQ(table.animation().BallsReleased(), table.animation().TotalBalls());
    // Every board caught exactly what its own draw gave it.
    for (int k = 0; k < 7; ++k) {
      int caught = 0;
      const std::vector<int> drawn = table.game().drawValues[static_cast<size_t>(k + 1)].value_or(Keno::KenoDraw{}).chosen;
      for (int n : drawn) caught += table.slave(k).ValueFor(n)->isPicked ? 1 : 0;
      EXPECT_EQ(table.slave(k).numHits, caught) << k;
    }
  }
}

// Seen on the first frame it shows, every ball (bonus balls and balls never used before included) stands at
// its side's start anchor, not where the pool left it.
TEST(ChappowKenoTest, EveryBallShowsFirstAtItsSidesStartAnchor) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_TRUE(table.engine.Click(kStart));
  for (auto& info : table.vornic().boardInfos) info.SetMultiplier(5);
  Chappow::ChappowKenoDrawAnimation& animation = table.animation();
  const Engine::Vector3 right = animation.pathRightStart->position(), left = animation.pathLeftStart->position();
  auto near = [](Engine::Vector3 a, Engine::Vector3 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; };
  std::vector<bool> shown(animation.ballPool.size(), false);
  int starts = 0;
  ASSERT_TRUE(table.engine.StepUntil([&] {
    for (size_t i = 0; i < animation.ballPool.size(); ++i) {
      Engine::GameObject* ball = animation.ballPool[i].Get();
      if (i >= shown.size()) shown.push_back(false);
      const bool now = ball != nullptr && ball->activeSelf();
      if (now && !shown[i]) {
        ++starts;
        EXPECT_TRUE(near(ball->position(), right) || near(ball->position(), left)) << "ball " << i << " at " << ball->position().x << "," << ball->position().y;
      }
      shown[i] = now;
    }
    return !table.Drawing();
  }, 8000));
  EXPECT_EQ(animation.TotalBalls(), 160 + 8 * 4);
  EXPECT_GE(starts, animation.TotalBalls() / 2);
}

TEST(ChappowKenoTest, ADrawWithoutPathsOrWithoutFreeBallsStillLandsEveryBall) {
  for (const bool noPaths : {true, false}) {
    EightBoards table;
    ASSERT_TRUE(table.engine.Click(kBetOne));
    if (noPaths) {
      for (auto* path : {&table.animation().pathRightD, &table.animation().pathRightC, &table.animation().pathRightB, &table.animation().pathRightA,
                         &table.animation().pathLeftD, &table.animation().pathLeftC, &table.animation().pathLeftB, &table.animation().pathLeftA}) {
        path->clear();
      }
    } else {
      table.animation().ballPool.clear();
    }
    ASSERT_TRUE(table.engine.Click(kStart));
    ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.Drawing(); }, 6000)) << (noPaths ? "no paths" : "no pool");
    EXPECT_EQ(table.animation().BallsReleased(), table.animation().TotalBalls());
    if (!noPaths) {
      EXPECT_GE(table.animation().ballPool.size(), 20u);
    }
  }
}

TEST(ChappowKenoTest, ABoardsWinIsItsPayPerTwoCreditsTimesItsMultiplier) {
  EightBoards table;
  const Keno::KenoPaytable* paytable = table.manager().GetPaytable();
  const int p = paytable->PayFor(10, 6);
  ASSERT_GT(p, 0);
  table.main().EraseMyPicks();
  table.main().QuickPickMine();
  ASSERT_TRUE(table.engine.Click(kBetOne));
  table.slave(0).numHits = 6;
  table.vornic().UpdateCurrentMultiplier(1, 3);
  EXPECT_EQ(table.slave(0).myWinnings() * table.game().GetMultiplierForBoard(1), 3 * p);
  EXPECT_EQ(table.game().Winnings(), 3 * p);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_EQ(table.bets().GetCurrentBet(), 10);
  EXPECT_EQ(table.game().Winnings(), 15 * p);
  // The pays beside the boards read per board at its bet of 10: five 2-credit units.
  auto& column = dynamic_cast<Ostrel::OstrelGlendorKenoPaytableBoard&>(*Keno::Classic::KenoPaytableBoard::instance());
  bool shown = false;
  for (size_t line = 0; line < column.hitTexts.size(); ++line) {
    if (column.hitTexts[line] && column.hitTexts[line]->text == "6") {
      EXPECT_EQ(column.winTexts[line]->text, std::to_string(5 * p));
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
}

TEST(ChappowKenoTest, ARoundPlayedByMousePaysEveryBoardsWinTimesItsMultiplier) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  // A further board is opened by its own button (which covers its spots while it is closed) and then marked
  // spot by spot.
  const std::string slave = "Canvas/Board/GRP_Boards/GRP_Slaves/Slave1/", spot = slave + "Spot";
  table.slave(1).EraseAllPicks();
  ASSERT_TRUE(table.engine.Click(slave + "Expand"));
  EXPECT_EQ(table.main().ActiveDashboard, 2);
  // The open board is drawn above the others, enlarged.
  EXPECT_TRUE(table.slave(1).isFocused);
  EXPECT_GT(table.slave(1).gameObject()->transform.localScale.x, 1.0f);
  EXPECT_FALSE(table.slave(0).isFocused);
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(table.engine.Click(spot + std::to_string(n)));
  EXPECT_EQ(table.slave(1).numPicked, 3);
  const int before = table.manager().Credits();
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_EQ(table.manager().Credits(), before - 80);
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::Pick && !table.playBar().IsRollingUp(); }, 8000));
  int expected = table.manager().CalculateWinnings(table.main().numPicked, table.main().Hits(), 5) * table.game().GetMultiplierForBoard(0);
  for (int k = 0; k < 7; ++k) {
    expected += table.manager().CalculateWinnings(table.slave(k).numPicked, table.slave(k).numHits, 5) * table.game().GetMultiplierForBoard(k + 1);
  }
  EXPECT_EQ(table.game().Winnings(), expected);
  EXPECT_EQ(table.manager().Credits(), before - 80 + expected);
}

TEST(ChappowKenoTest, ThePromptCycleShowsGameOverBeforeTheFourTextsOnceAGameHasBeenPlayed) {
  EightBoards table;
  const char* prompt = "Canvas/Board/Prompt";
  EXPECT_EQ(table.engine.TextOf(prompt), "PRESS START TO BEGIN GAME");
  ASSERT_TRUE(table.engine.Click(kBetOne));
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_EQ(table.engine.TextOf(prompt), "");
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::Pick && !table.playBar().IsRollingUp(); }, 8000));
  Chappow::ChappowKenoPlayBar& bar = *Chappow::ChappowKenoPlayBar::GetInstance();
  EXPECT_EQ(table.engine.TextOf(prompt), "GAME OVER");
  const std::vector<std::string> next = {bar.NextBetNag(), bar.NextBetNag(), bar.NextBetNag(), bar.NextBetNag(), bar.NextBetNag()};
  EXPECT_EQ(next, (std::vector<std::string>{"PRESS START TO BEGIN GAME", "MINIMUM 2 SPOTS PER BOARD", "MAXIMUM 10 SPOTS PER BOARD",
                                            "CLICK A SPOT TO CHANGE ITS MARK", "GAME OVER"}));
}

TEST(ChappowKenoTest, ThePaysScreenStepsABoardsBetFromTwoToTenAndListsThePayingCatches) {
  EightBoards table;
  const std::string box = "Canvas/SeePays/Panel/Box";
  EXPECT_FALSE(table.engine.IsDrawn(box));
  ASSERT_TRUE(table.engine.Click("Canvas/PayColumn/SeePays"));
  ASSERT_TRUE(table.engine.IsDrawn(box));
  EXPECT_EQ(table.engine.TextOf(box + "/Bet"), "BET 10");
  // Two spots pay from 2 caught (an entry of 23); three spots from 2 caught (5) then 3 (44).
  EXPECT_EQ(table.engine.TextOf(box + "/Pays2/Hit0"), "2");
  EXPECT_EQ(table.engine.TextOf(box + "/Pays2/Pay0"), "115");
  EXPECT_FALSE(table.engine.IsDrawn(box + "/Pays2/Hit1"));
  EXPECT_EQ(table.engine.TextOf(box + "/Pays4/Hit0"), "2");
  EXPECT_EQ(table.engine.TextOf(box + "/Pays4/Pay0"), "15");  // an entry of 3 at bet 10
  ASSERT_TRUE(table.engine.Click(box + "/BetUp"));
  EXPECT_EQ(table.engine.TextOf(box + "/Bet"), "BET 10");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click(box + "/BetDown"));
  EXPECT_EQ(table.engine.TextOf(box + "/Bet"), "BET 2");
  EXPECT_EQ(table.engine.TextOf(box + "/Pays4/Pay0"), "3");
  // The shade behind the pays reaches every edge of a window wider or taller than the stage, the bars' bands too.
  for (const auto& [width, height] : {std::pair{1560, 720}, std::pair{1024, 768}}) {
    Engine::Screen::SetSize(width, height);
    table.engine.Step(1);
    const Engine::Rect shade = Engine::RectTransform::On(*table.engine.Find("Canvas/SeePays/Panel")).ScreenRect();
    EXPECT_TRUE(shade.xMin() <= 0 && shade.yMin() <= 0 && shade.xMax() >= static_cast<float>(width) &&
                shade.yMax() >= static_cast<float>(height))
        << width << "x" << height;
  }
  Engine::Screen::SetSize(1280, 720);
  ASSERT_TRUE(table.engine.Click(box + "/Close"));
  EXPECT_FALSE(table.engine.IsDrawn(box));
}

TEST(ChappowKenoTest, TheWinMarksCycleMainThenEachWinningBoardInTurnUntilTheHitsAreCleared) {
  EightBoards table;
  table.main().SetHits(9);
  table.slave(2).numHits = 9;
  table.slave(2).SetHits(9);
  table.slave(5).numHits = 9;
  table.slave(5).SetHits(9);
  ASSERT_TRUE(table.main().hasWin());
  std::vector<int> shown;
  const auto record = [&table, &shown] {
    int active = -1;
    if (table.main().winOverlay->activeSelf()) active = 0;
    for (int k = 0; k < 7; ++k) {
      if (table.slave(k).winOverlay && table.slave(k).winOverlay->activeSelf()) active = k + 1;
    }
    if (active >= 0 && (shown.empty() || shown.back() != active)) shown.push_back(active);
  };
  table.main().OnGameStateBegins(GameState::CollectWinnings);
  for (int frame = 0; frame < 2400 && shown.size() < 6; ++frame) {
    record();
    table.engine.Step();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 6, 0, 3}));
  table.main().EraseAllHits();
  table.engine.Step(120);
  EXPECT_FALSE(table.main().winOverlay->activeSelf());
  EXPECT_FALSE(table.slave(2).winOverlay->activeSelf());
}

// A caught spot lights its board's border for a tenth of a second; a drawn spot without a mark lights nothing.
// The big board's multiplier badge stands in its dashboard row between a two-digit catch and WIN, clear of both
// (it rode over the W), whatever multiplier it shows.
TEST(ChappowKenoTest, TheBigBoardsBadgeKeepsBetweenTheCatchAndWin) {
  EightBoards table;
  table.engine.Step(2);
  const std::string block = "Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/";
  auto rect = [&](const std::string& path) { return Engine::RectTransform::On(*table.engine.Find(path)).ScreenRect(); };
  auto* hits = table.engine.Find(block + "GRP_Dashboard/TXT_Hits")->GetComponent<Engine::Text>();
  hits->text = "10";
  auto* badge = table.engine.Find(block + "IMG_Multiplier/TXT_Multiplier")->GetComponent<Engine::Text>();
  badge->text = "5X";
  const Engine::Rect at = rect(block + "IMG_Multiplier");
  EXPECT_GE(at.xMin(), rect(block + "GRP_Dashboard/TXT_Hits").xMin() + hits->preferredWidth());
  // WIN stands at the right of its caption's box, a space short of its figure.
  auto* win = table.engine.Find(block + "GRP_Dashboard/Caption2")->GetComponent<Engine::Text>();
  EXPECT_LE(at.xMax(), rect(block + "GRP_Dashboard/Caption2").xMax() - win->preferredWidth());
  EXPECT_LE(badge->preferredWidth(), at.width);
}

TEST(ChappowKenoTest, ACatchFlashesItsBoardsBorderForATenthOfASecond) {
  EightBoards table;
  table.main().EraseAllPicks();
  for (int k = 0; k < 7; ++k) table.slave(k).EraseAllPicks();
  table.main().values[4]->Pick(true, true);
  ASSERT_TRUE(table.main().values[4]->isPicked);
  table.slave(3).Values[4]->Pick(true);
  ++table.slave(3).numPicked;
  struct Board {
    Engine::GameObject* border;
    std::function<void(int)> draw;
  };
  for (const Board& board : {Board{table.main().hitOverlay.Get(), [&table](int n) { table.main().DrawValue(n, true); }},
                             Board{table.slave(3).hitOverlay.Get(), [&table](int n) { table.slave(3).DrawValue(n, true); }}}) {
    ASSERT_NE(board.border, nullptr);
    board.draw(9);  // not marked
    table.engine.Step();
    EXPECT_FALSE(board.border->activeSelf());
    board.draw(5);
    table.engine.Step();
    EXPECT_TRUE(board.border->activeSelf());
    table.engine.Advance(0.15);
    EXPECT_FALSE(board.border->activeSelf());
  }
  EXPECT_EQ(table.main().Hits(), 1);
  EXPECT_EQ(table.slave(3).numHits, 1);
}

// A win overlay plays its animation three times, then hides itself.
TEST(ChappowKenoTest, AWinOverlayPlaysThreeTimesAndHidesItself) {
  EightBoards table;
  Engine::GameObject* overlay = table.main().winOverlay.Get();
  ASSERT_NE(overlay, nullptr);
  auto* animation = overlay->GetComponent<Chappow::ChappowKenoWinAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->runAmount, 3);
  int plays = 0;
  overlay->SetActive(true);
  auto* animator = overlay->GetComponent<Engine::Animator>();
  const Engine::EventHandle counted = animator->animationEvent.Add([&plays](const std::string& name) {
    if (name == Chappow::ChappowKenoWinAnimation::kCompleteEvent) ++plays;
  });
  EXPECT_TRUE(table.engine.StepUntil([overlay] { return !overlay->activeSelf(); }, 1200));
  animator->animationEvent.Remove(counted);
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(animation->runCount, 3);
  // Shown again, it counts from the start.
  overlay->SetActive(true);
  EXPECT_EQ(animation->runCount, 1);
  table.engine.Step();
  EXPECT_TRUE(overlay->activeSelf());
}

// A board's pays strip: the next paying catch from its marks and bet, then, as balls land, its catch, its pay at
// the board's multiplier and the next catch that pays more.
TEST(ChappowKenoTest, ABoardsPaysStripOffersTheNextPayingCatchAtItsMultiplier) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click("BetMax"));
  table.engine.Step();
  Chappow::ChappowKenoBoardPays* strip = table.main().boardPaysInfo.Get();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(table.main().numPicked, 10);
  const std::vector<int>& row = Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Chappow)->GetWinsForPick(10);
  int first = 0;
  while (row[static_cast<size_t>(first)] == 0) ++first;
  EXPECT_EQ(strip->nextHits->text, std::to_string(first + 1));
  EXPECT_EQ(strip->nextPays->text, std::to_string(5 * row[static_cast<size_t>(first)]));
  // Catch the first paying number of marks under x3.
  table.vornic().UpdateCurrentMultiplier(0, 3);
  int caught = 0;
  for (int n = 1; n <= 80 && caught < first + 1; ++n) {
    if (!table.main().values[static_cast<size_t>(n - 1)]->isPicked) continue;
    table.main().DrawValue(n, true);
    ++caught;
  }
  EXPECT_EQ(strip->currentHits->text, std::to_string(first + 1));
  EXPECT_EQ(strip->currentPays->text, std::to_string(3 * 5 * row[static_cast<size_t>(first)]));
  EXPECT_TRUE(strip->hasWin);
  EXPECT_TRUE(strip->currentWinBgs.front()->activeSelf());
  int next = first + 1;
  while (next < 9 && row[static_cast<size_t>(next)] == 0) ++next;
  EXPECT_EQ(strip->nextHits->text, std::to_string(next + 1));
  EXPECT_EQ(strip->nextPays->text, std::to_string(3 * 5 * row[static_cast<size_t>(next)]));
  // The multiplier climbing rewrites the pay at once.
  table.vornic().UpdateCurrentMultiplier(0, 4);
  EXPECT_EQ(strip->currentPays->text, std::to_string(4 * 5 * row[static_cast<size_t>(first)]));
  // A further board's strip follows its own marks.
  Chappow::ChappowKenoBoardPays* small = table.slave(4).boardPaysInfo.Get();
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->boardIndex, 5);
  table.slave(4).EraseAllPicks();
  EXPECT_EQ(small->nextHits->text, "");
}

std::string PathOf(const Engine::GameObject* object) {
  std::string path = object->name();
  for (const Engine::GameObject* up = object->parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

// The pays read at the least type with their largest figures (9 spots caught at a bet of 10 and 5X): the big
// board's strip (a pay once had 21 pixels and shrank to 6), and a small board's foot: HITS, WIN, then its next
// paying catch (NEXT c over PAYS q), line under line inside the board (its bet is the big board's: no BET line).
// Opened, a small board's buttons stand under it, not over its PAYS line, at that type once enlarged.
TEST(ChappowKenoTest, EveryBoardsPaysReadAtTheLeastTypeWithTheirLargestFigures) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  table.engine.Step();
  auto screen = [](Engine::GameObject& object) { return Engine::RectTransform::On(object).ScreenRect(); };
  for (const Engine::Ref<Engine::Text>& pay : {table.main().boardPaysInfo->currentPays, table.main().boardPaysInfo->nextPays}) {
    pay->text = "175000";
    EXPECT_GE(pay->fontSize, 15);
    EXPECT_FALSE(pay->resizeTextForBestFit);
    EXPECT_LE(pay->preferredWidth(), screen(*pay->gameObject()).width);
  }
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(Engine::Str("small board ", k));
    Engine::GameObject* board = table.slave(k).gameObject();
    const Engine::Rect at = screen(*board);
    EXPECT_EQ(board->Find("GRP_Dashboard/TXT_Bet"), nullptr);
    float above = screen(*table.slave(k).ValueFor(80)->gameObject()).yMin();
    for (const char* caption : {"GRP_Dashboard/Caption1", "GRP_Dashboard/Caption2", "BoardPays/TXT_NextHitsLabel", "BoardPays/TXT_NextPaysLabel"}) {
      Engine::GameObject* line = board->Find(caption);
      ASSERT_NE(line, nullptr) << caption;
      const auto* text = line->GetComponent<Engine::Text>();
      const Engine::Rect place = screen(*line);
      EXPECT_GE(text->fontSize, 15) << caption;
      EXPECT_FALSE(text->resizeTextForBestFit) << caption;
      EXPECT_LE(place.yMax(), above + 0.5f) << caption;
      EXPECT_GE(place.yMin(), at.yMin() - 0.5f) << caption;
      EXPECT_GE(place.xMin(), at.xMin()) << caption;
      above = place.yMin();
    }
    for (const char* figure : {"GRP_Dashboard/TXT_Win", "BoardPays/TXT_NextPays"}) {
      auto* text = board->Find(figure)->GetComponent<Engine::Text>();
      text->text = figure[0] == 'G' ? "175,000" : "175000";  // 9 spots caught at a bet of 10 and 5X
      EXPECT_LE(text->preferredWidth(), screen(*text->gameObject()).width) << figure;
      EXPECT_LE(screen(*text->gameObject()).xMax(), at.xMax()) << figure;
    }
  }
  table.main().OnBoardButtonPressed(3);
  table.engine.Step(30);
  const Engine::Rect open = screen(*table.slave(2).gameObject());
  Chappow::ChappowKenoDashboard& dashboard = *table.slave(2).myDashboard;
  ASSERT_TRUE(dashboard.isVisible);
  EXPECT_LE(screen(*dashboard.panel).yMax(), open.yMin() + 0.5f);
  const float enlarged = table.slave(2).gameObject()->transform.localScale.x / table.slave(2).defaultScale;
  ASSERT_GT(enlarged, 1.0f);
  for (const Engine::Ref<Engine::Button>& button : {dashboard.clearButton, dashboard.autopickButton, dashboard.exitButton}) {
    const auto* caption = button->gameObject()->Find("Caption")->GetComponent<Engine::Text>();
    EXPECT_GE(static_cast<float>(caption->fontSize) * enlarged, 15) << caption->text;
    EXPECT_LE(caption->preferredWidth(), Engine::RectTransform::On(*button->gameObject()).rect().width) << caption->text;
  }
}

// A small board's dashboard: opening one closes another and draws it on top; its buttons clear and quick-pick
// that board alone and close it; the draw closes it.
TEST(ChappowKenoTest, ASmallBoardsDashboardClearsAndQuickPicksThatBoardAloneAndCloses) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  table.engine.Step();
  ASSERT_EQ(table.slave(2).numPicked, 10);
  table.main().OnBoardButtonPressed(3);
  table.engine.Step();
  Chappow::ChappowKenoDashboard& dashboard = *table.slave(2).myDashboard;
  ASSERT_TRUE(dashboard.isVisible);
  table.main().OnBoardButtonPressed(5);
  table.engine.Step();
  EXPECT_FALSE(dashboard.isVisible);
  EXPECT_TRUE(table.slave(4).myDashboard->isVisible);
  EXPECT_FALSE(table.slave(2).pickingEnabled);
  EXPECT_TRUE(table.slave(4).pickingEnabled);
  // Only the open board's spots take a touch (a mark comes off by mouse); a closed board's spots lie under its
  // own button.
  auto hitAt = [&table](Engine::GameObject* spot) { return table.engine.ObjectAt(table.engine.ScreenCenterOf(PathOf(spot))); };
  auto* spot = table.slave(4).ValueFor(1);
  for (int n = 2; n <= 80 && !spot->isPicked; ++n) spot = table.slave(4).ValueFor(n);
  ASSERT_TRUE(spot->isPicked);
  ASSERT_TRUE(table.engine.Click(PathOf(spot->gameObject())));
  EXPECT_FALSE(spot->isPicked);
  EXPECT_EQ(table.slave(4).numPicked, 9);
  EXPECT_NE(hitAt(table.slave(3).ValueFor(7)->gameObject()), table.slave(3).ValueFor(7)->gameObject());
  Chappow::ChappowKenoDashboard& open = *table.slave(4).myDashboard;
  ASSERT_TRUE(table.engine.Click(PathOf(open.clearButton->gameObject())));
  EXPECT_EQ(table.slave(4).numPicked, 0);
  EXPECT_EQ(table.slave(3).numPicked, 10);
  EXPECT_EQ(table.main().numPicked, 10);
  ASSERT_TRUE(table.engine.Click(PathOf(open.autopickButton->gameObject())));
  EXPECT_EQ(table.slave(4).numPicked, 10);
  ASSERT_TRUE(table.engine.Click(PathOf(open.exitButton->gameObject())));
  EXPECT_FALSE(open.isVisible);
  EXPECT_FALSE(table.slave(4).pickingEnabled);
  EXPECT_EQ(table.main().ActiveDashboard, 0);
  EXPECT_NE(hitAt(spot->gameObject()), spot->gameObject());
  // Outside Pick the boards stay closed.
  table.main().OnBoardButtonPressed(2);
  ASSERT_TRUE(table.slave(1).myDashboard->isVisible);
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.Drawing(); }, 600));
  EXPECT_FALSE(table.slave(1).myDashboard->isVisible);
  table.main().OnBoardButtonPressed(4);
  EXPECT_FALSE(table.slave(3).myDashboard->isVisible);
}

}  // namespace
}  // namespace KenoTest

namespace KenoTest {
namespace {

// The big board is marked through its own dashboard, opened by the cover over its spots; opening a small board
// closes it, and the open board's fade group is the only one that takes input.
TEST(ChappowKenoTest, TheBigBoardsDashboardOpensByItsButtonAndActsOnThatBoardAlone) {
  EightBoards table;
  ASSERT_TRUE(table.engine.Click(kBetMax));
  Chappow::ChappowKenoDashboard& dashboard = *table.main().myDashboard;
  const std::string block = "Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/";
  EXPECT_FALSE(dashboard.isVisible);
  EXPECT_FALSE(table.main().pickingEnabled);
  // The closed board's cover takes a touch on its spots, and opens it without marking.
  EXPECT_FALSE(table.engine.Click(block + "Spot1"));
  ASSERT_TRUE(dashboard.isVisible);
  EXPECT_EQ(table.main().numPicked, 10);
  EXPECT_EQ(table.main().ActiveDashboard, 0);
  EXPECT_TRUE(table.main().pickingEnabled);
  EXPECT_EQ(dashboard.canvasGroup->alpha, 1.0f);
  EXPECT_TRUE(dashboard.canvasGroup->interactable);
  EXPECT_FALSE(dashboard.expandButton->interactable);

  ASSERT_TRUE(table.engine.Click(PathOf(dashboard.clearButton->gameObject())));
  EXPECT_EQ(table.main().numPicked, 0);
  EXPECT_EQ(table.slave(0).numPicked, 10) << "the other boards keep their marks";
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(table.engine.Click(block + "Spot" + std::to_string(n)));
  EXPECT_EQ(table.main().numPicked, 4);
  ASSERT_TRUE(table.engine.Click(PathOf(dashboard.autopickButton->gameObject())));
  EXPECT_EQ(table.main().numPicked, 10);

  // A small board opened: the big board's dashboard closes, picking there goes off, the small one is drawn above.
  ASSERT_TRUE(table.engine.Click("Canvas/Board/GRP_Boards/GRP_Slaves/Slave3/Expand"));
  EXPECT_FALSE(dashboard.isVisible);
  EXPECT_FALSE(table.main().pickingEnabled);
  EXPECT_EQ(dashboard.canvasGroup->alpha, 0.0f);
  EXPECT_FALSE(dashboard.canvasGroup->interactable);
  EXPECT_TRUE(dashboard.expandButton->interactable);
  EXPECT_TRUE(table.slave(3).myDashboard->isVisible);
  EXPECT_EQ(table.main().ActiveDashboard, 4);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(table.slave(k).GetComponent<Engine::Canvas>()->sortingOrder, k == 3 ? 10 : 2) << k;
  }

  ASSERT_TRUE(table.engine.Click(block + "Expand"));
  ASSERT_TRUE(dashboard.isVisible);
  ASSERT_TRUE(table.engine.Click(PathOf(dashboard.exitButton->gameObject())));
  EXPECT_FALSE(dashboard.isVisible);
  EXPECT_FALSE(table.main().pickingEnabled);

  // Outside Pick the buttons open nothing, and a draw closes whatever is open.
  ASSERT_TRUE(table.engine.Click(block + "Expand"));
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_FALSE(dashboard.isVisible);
  table.main().OnBoardButtonPressed(0);
  EXPECT_FALSE(dashboard.isVisible);
}

}  // namespace
}  // namespace KenoTest

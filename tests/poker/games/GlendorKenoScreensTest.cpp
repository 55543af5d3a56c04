// Glendor Keno Draw Poker's keno screens: marking by mouse and the 10-spot limit, Deal's keno checks, Quick Pick,
// the prompt, the panel's win box, balls and pay lines, the blinking highlight, the see-pays pages, the hand views'
// multiplied pay and the forced-ball picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/glendorkeno/KenoBallController.h"
#include "poker/games/glendorkeno/KenoBoardBig.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoHighlightFlash.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPanelInterface.h"
#include "poker/games/glendorkeno/KenoPayTable.h"
#include "poker/games/glendorkeno/KenoPayTableLine.h"
#include "poker/games/glendorkeno/KenoPickHandScreen.h"
#include "poker/games/glendorkeno/KenoScreenInterface.h"
#include "poker/games/glendorkeno/KenoSeePaysTable.h"
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"
#include "poker/games/glendorkeno/KenoSplitHandInterface.h"
#include "poker/games/glendorkeno/KenoWinIndicator.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using namespace Poker::GlendorKeno;
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// Test fixture with the keno scene open and its pay table loaded. The helpers that press buttons
// return false at the first step that fails, so tests wrap them in ASSERT_TRUE and stop there.
class Table : public RoundTest::SceneGame {
 public:
  Table() : SceneGame(kGlendorKenoRoot, BuildGlendorKenoRoot, 5000) {
    // Speed 2 waits 0.05 s between balls, so ten balls take about half a second instead of the 3 s
    // they need at speed 0.
    Manager::SetGameSpeed(2);
    // The pay table arrives from the assets folder a few frames after the scene.
    EXPECT_TRUE(engine.StepUntilReal([] { return Keno().kenoConfig->HasPayTable(); }));
  }
  static KenoManager& Keno() { return *KenoManager::instance(); }
  // The cast result is dereferenced unchecked, so this needs the keno betting system to be the
  // current one.
  static KenoSplitBetBettingSystem& Bets() { return *dynamic_cast<KenoSplitBetBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  template <class T>
  T& Part(const std::string& path) {
    // Neither the object nor the component is checked, so the path must name a part that carries a
    // T.
    return *engine.Find(path)->GetComponent<T>();
  }
  KenoBoardBig& Board() { return Part<KenoBoardBig>("Table/KenoScreen/Board"); }
  // Marks through a real click, so the keno screen has to be open. Tests that mark with the screen
  // closed broadcast KenoSelectBall instead.
  bool ClickSpot(int spot) { return engine.Click("Table/KenoScreen/Board/Spot" + std::to_string(spot)); }
  // Every hand at the maximum (Bet All Hands) and the keno bet.
  bool BetFull(int kenoBet) {
    // The table opens with one credit on hand 0 only, so the last hand tells when all are full.
    // Stopping there matters, because one more press wraps every hand back to one credit.
    for (int press = 0; press < kMaximumBet && Bets().Bets.back() < kMaximumBet; ++press) {
      if (!engine.Click("Table/Bar/BetAllHands")) return false;
    }
    // The keno buttons are drawn only at the full poker bet, so the presses above come first. 0
    // presses nothing, and an amount other than 0, 5 or 10 presses Bet10 and then fails the
    // comparison below.
    if (kenoBet > 0 && !engine.Click(kenoBet == 5 ? "Table/Bar/KenoBets/Bet5" : "Table/Bar/KenoBets/Bet10")) return false;
    return Keno().kenoBet() == kenoBet;
  }
  bool OpenScreen() {
    PublicMessengerMessage<P::KenoScreenOpen>::Broadcast(0.0f);
    engine.Step(2);
    return Keno().kenoScreenOpen();
  }
  // Plays one whole round without holding a card. It needs a keno bet and at least two marked
  // spots: without the bet no ball is drawn and the wait for ten balls fails.
  bool PlayRound() {
    if (!engine.Click("Table/Bar/Deal") || !StepUntil(GameStateType::WaitingForDraw)) return false;
    // Waiting for the draw is not enough in a keno round, since the Draw button is enabled by the
    // tenth ball.
    if (!engine.StepUntil([] { return Keno().ballsDrawn == 10; }, 2000)) return false;
    engine.Step(2);
    // The second ten balls fall after Draw, so the round's end is given far more time than the
    // first half.
    return engine.Click("Table/Bar/Draw") && StepUntil(GameStateType::WaitingForDeal, 20000);
  }
};

// Three stages share one table: marking an empty board, marking over a shown draw, and leaving the
// screen. Each relies on the marks the one before left behind.
TEST(GlendorKenoScreenTest, SpotsAreMarkedByMouseUpToTenAlsoOverTheLastRoundsBalls) {
  Table table;
  ASSERT_TRUE(table.BetFull(10));
  ASSERT_TRUE(table.OpenScreen());
  for (int spot = 1; spot <= 10; ++spot) ASSERT_TRUE(table.ClickSpot(spot));
  EXPECT_EQ(Table::Keno().marked(), 10);
  EXPECT_EQ(table.engine.TextOf("Table/KenoScreen/Prompt"), "CHANGE SPOTS OR PRESS DEAL");
  // A true result says only that the click landed, so whether the spot was marked is read from the
  // count.
  ASSERT_TRUE(table.ClickSpot(11));
  EXPECT_EQ(Table::Keno().marked(), 10) << "an eleventh spot is refused";
  ASSERT_TRUE(table.ClickSpot(10));
  EXPECT_EQ(Table::Keno().marked(), 9) << "a marked spot is always unmarked";
  ASSERT_TRUE(table.ClickSpot(10));

  // A round whose balls are 1 (a hit), 20 and 21 (misses) first.
  PublicMessengerMessage<P::KenoScreenClose>::Broadcast(0.0f);
  // Forced balls lead the first draw in this order. The other 17 balls are random, so the checks
  // after the round look only at spots 1, 20 and 21.
  PublicMessengerMessage<P::KenoGaffBall>::Broadcast(1);
  PublicMessengerMessage<P::KenoGaffBall>::Broadcast(20);
  PublicMessengerMessage<P::KenoGaffBall>::Broadcast(21);
  ASSERT_TRUE(table.PlayRound());
  ASSERT_TRUE(table.OpenScreen());
  KenoBoardBig& board = table.Board();
  // Plain marks and misses have overlays too, so the tag is what proves a hit.
  EXPECT_TRUE(board.OverlayOn(1)->CompareTag(KenoBoardBig::kHitTag));
  EXPECT_NE(board.OverlayOn(20), nullptr);
  // Over the shown draw the limit holds: ball 20's spot cannot be added to ten marks; with spot 1 unmarked it can,
  // and a marked drawn ball shows as a hit.
  ASSERT_TRUE(table.ClickSpot(20));
  EXPECT_EQ(Table::Keno().marked(), 10);
  ASSERT_TRUE(table.ClickSpot(1));
  // Ten marks less spot 1 leave nine, so spot 20 fits as the tenth. The marks are now 2 to 10 and
  // 20.
  ASSERT_TRUE(table.ClickSpot(20));
  EXPECT_EQ(Table::Keno().marked(), 10);
  EXPECT_TRUE(board.OverlayOn(20)->CompareTag(KenoBoardBig::kHitTag));
  // Refused again at ten marks, so 21 stays an unmarked drawn ball. That makes it the counterpart
  // of 20 in the checks after the board is cleared.
  ASSERT_TRUE(table.ClickSpot(21));
  EXPECT_EQ(Table::Keno().marked(), 10);
  // Going back to the poker view after the marks changed clears the board: the hit turns back into a mark.
  ASSERT_TRUE(table.engine.Click("Table/KenoScreen/BackToPoker"));
  EXPECT_FALSE(Table::Keno().kenoScreenOpen());
  // Spot 20 must still have an overlay, because it is marked; only the hit tag goes. Spot 21 was
  // never marked, so nothing remains on it.
  EXPECT_FALSE(board.OverlayOn(20)->CompareTag(KenoBoardBig::kHitTag));
  EXPECT_EQ(board.OverlayOn(21), nullptr);
}

TEST(GlendorKenoScreenTest, DealWithTooFewSpotsOpensTheScreenAndDealsOnlyWithCreditsForKenoToo) {
  Table table;
  ASSERT_TRUE(table.BetFull(10));
  // One spot, one fewer than keno needs, marked by message because the screen is still closed.
  PublicMessengerMessage<P::KenoSelectBall>::Broadcast(12);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_TRUE(Table::Keno().kenoScreenOpen());
  EXPECT_EQ(table.engine.TextOf("Table/KenoScreen/Prompt"), "MARK 2 TO 10 SPOTS");
  // With the screen open, Deal is disabled until a second spot is marked. The click above worked
  // because the screen was closed then.
  EXPECT_FALSE(table.engine.IsInteractable("Table/Bar/Deal"));
  ASSERT_TRUE(table.ClickSpot(40));
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Deal"));
  EXPECT_EQ(table.engine.TextOf("Table/Bar/Bet"), "BET 15 + 10");
  // Exactly the poker bet, or one credit short of poker and keno: no deal.
  for (int credits : {15, 24}) {
    // The round costs 3 x 5 for poker plus 10 for keno, 25 in all. 15 pays for the poker alone and
    // 24 is one short.
    Manager::SetCash(credits);
    // Set again after the change of cash, so that each attempt is made with the keno bet of 10 in
    // place.
    Table::Bets().KenoSetBet(10);
    ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal) << credits;
  }
  // Exactly the cost of the round is enough: the limit itself is allowed.
  Manager::SetCash(25);
  Table::Bets().KenoSetBet(10);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_FALSE(Table::Keno().kenoScreenOpen()) << "Deal closes the keno screen";
}

// Quick Pick takes its count from the last mark made, not from the marks on the board, so an erase
// does not reset it. The counts run 10 with no mark yet, then 4, 7 and 2.
TEST(GlendorKenoScreenTest, QuickPickKeepsTheMarkCountAndReplacesTheSpots) {
  Table table;
  ASSERT_TRUE(table.BetFull(5));
  ASSERT_TRUE(table.OpenScreen());
  const auto quickPick = [&] {
    PublicMessengerMessage<P::KenoQuickPick>::Broadcast(0.0f);
    return Table::Keno().marked();
  };
  EXPECT_EQ(quickPick(), 10) << "none marked at first: ten";
  // The board holds ten picked spots here. Without the erase a new spot would be refused at the
  // limit, and a click on a picked one would unmark it.
  table.engine.Click("Table/KenoScreen/Erase");
  for (int spot : {3, 9, 27, 44}) ASSERT_TRUE(table.ClickSpot(spot));
  EXPECT_EQ(quickPick(), 4);
  // The four picked spots are random and may lie among 1 to 7, where a click would unmark them.
  // This erase goes by message and the next by the button, so both ways are covered.
  PublicMessengerMessage<P::KenoErasePick>::Broadcast(0.0f);
  for (int spot : {1, 2, 3, 4, 5, 6, 7}) ASSERT_TRUE(table.ClickSpot(spot));
  ASSERT_TRUE(table.engine.Click("Table/KenoScreen/Erase"));
  EXPECT_EQ(Table::Keno().marked(), 0);
  EXPECT_EQ(quickPick(), 7) << "the count the last mark reached";
  PublicMessengerMessage<P::KenoErasePick>::Broadcast(0.0f);
  // One mark would give a count of 1, which Quick Pick raises to the smallest playable number.
  ASSERT_TRUE(table.ClickSpot(33));
  EXPECT_EQ(quickPick(), 2) << "never fewer than two";
  bool eighty = false;
  for (int round = 0; round < 200 && !eighty; ++round) {
    quickPick();
    // Exactly one, so a pick that held 80 twice would not pass either.
    eighty = std::ranges::count(Table::Keno().BallsMarked(), 80) == 1;
    EXPECT_TRUE(std::ranges::all_of(Table::Keno().BallsMarked(), [](int spot) { return spot >= 1 && spot <= 80; }));
  }
  EXPECT_TRUE(eighty) << "spot 80 can be picked";
}

TEST(GlendorKenoScreenTest, ThePromptFollowsTheMarksAndTheKenoBet) {
  struct Case {
    int marked;
    bool bet;
    const char* prompt;
  };
  // The rows sit on the edges of each range: 0 and 1 are too few to play, so the bet makes no
  // difference; 2 and 9 bound the middle range; 10 is full.
  const Case cases[] = {
      {0, true, "MARK 2 TO 10 SPOTS"},           {1, false, "MARK 2 TO 10 SPOTS"},
      {10, true, "CHANGE SPOTS OR PRESS DEAL"},  {10, false, "CHANGE SPOTS AND BET"},
      {2, true, "MARK 2 TO 10 SPOTS OR PRESS DEAL"}, {9, false, "MARK 2 TO 10 SPOTS AND BET"},
  };
  for (const Case& c : cases) EXPECT_EQ(KenoScreenInterface::Prompt(c.marked, c.bet), c.prompt) << c.marked << " " << c.bet;
}

TEST(GlendorKenoPanelTest, TheWinBoxSplitsTheWinAndThePayLineOfTheHitsBlinks) {
  Table table;
  KenoWinIndicator& box = table.Part<KenoWinIndicator>("Table/KenoPanel/WinBox");
  // A keno win alone uses the short layout, with its caption and amount in the middle slot, number
  // 2.
  box.SetWin(0, 30);
  EXPECT_EQ(table.engine.TextOf("Table/KenoPanel/WinBox/Type2"), "Keno Win");
  EXPECT_EQ(table.engine.TextOf("Table/KenoPanel/WinBox/Amount2"), "30");
  EXPECT_FALSE(table.engine.Find("Table/KenoPanel/WinBox/Long")->activeSelf());
  EXPECT_TRUE(table.engine.Find("Table/KenoPanel/WinBox/Short")->activeSelf());
  box.SetWin(40, 30);
  // Joined with bars, so that one comparison covers all five slots and a failure shows which of
  // them is wrong.
  std::string types, amounts;
  for (int slot = 0; slot < 5; ++slot) {
    types += table.engine.TextOf("Table/KenoPanel/WinBox/Type" + std::to_string(slot)) + "|";
    amounts += table.engine.TextOf("Table/KenoPanel/WinBox/Amount" + std::to_string(slot)) + "|";
  }
  EXPECT_EQ(types, "Poker|+|Keno|=|Total Win|");
  EXPECT_EQ(amounts, "40|+|30|=|70|");
  EXPECT_FALSE(table.engine.Find("Table/KenoPanel/WinBox/Short")->activeSelf());
  // Created before the call, so that it catches the message SetWin logs.
  Engine::LogCapture log;
  box.SetWin(0, 0);
  EXPECT_TRUE(log.Contains("Both wins cannot be zero"));
  EXPECT_EQ(table.engine.TextOf("Table/KenoPanel/WinBox/Amount4"), "70") << "two wins of 0 change nothing";

  // A keno win alone lights the hit line's hits and pay; beside a poker win its multiplier too.
  ASSERT_TRUE(table.BetFull(10));
  // Two spots at a keno bet of 10 give a table of one line, Line0, which is the line for two hits.
  for (int spot : {12, 40}) PublicMessengerMessage<P::KenoSelectBall>::Broadcast(spot);
  KenoPanelInterface& panel = table.Part<KenoPanelInterface>("Table/KenoPanel");
  KenoPayTableLine& line0 = table.Part<KenoPayTableLine>("Table/KenoPanel/Pays/Line0");
  for (int ball : {12, 40}) PublicMessengerMessage<P::KenoBallHit>::Broadcast(ball);
  // No round is played: the hits come by message and the wins are set by hand. What matters is
  // which win is zero, since a multiplier has nothing to multiply without poker pay.
  panel.pokerWinnings = 0;
  panel.kenoWinnings = 125;
  panel.ShowWinnings();
  EXPECT_TRUE(line0.hitFlash->isActive);
  EXPECT_TRUE(line0.payFlash->isActive);
  EXPECT_FALSE(line0.multFlash->isActive);
  panel.pokerWinnings = 40;
  panel.ShowWinnings();
  EXPECT_TRUE(line0.multFlash->isActive);
  // The next clear of the board clears the balls, the hits and the highlights once.
  PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f);
  EXPECT_FALSE(line0.hitFlash->isActive);
  EXPECT_EQ(panel.Hits(), 0);
}

TEST(GlendorKenoPanelTest, TheSmallBoardOpensTheKenoScreenOnlyBesideTheMaximumPokerBet) {
  Table table;
  while (Table::Bets().GetTotalBet() < 3 * kMaximumBet - 1) ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.Click("Table/KenoPanel/Board"));
  // The bet stands at 14 of 3 x 5, so the click lands but brings up the BetMaxFirst notice instead
  // of the screen.
  EXPECT_FALSE(Table::Keno().kenoScreenOpen()) << "one credit below the maximum";
  EXPECT_TRUE(table.engine.IsDrawn("Table/KenoPanel/BetMaxFirst"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  table.engine.Step(2);
  EXPECT_FALSE(table.engine.IsDrawn("Table/KenoPanel/BetMaxFirst"));
  ASSERT_TRUE(table.engine.Click("Table/KenoPanel/Board"));
  EXPECT_TRUE(Table::Keno().kenoScreenOpen());
  EXPECT_FALSE(table.engine.IsDrawn("Table/KenoPanel/Counts"));
}

TEST(GlendorKenoPanelTest, TwentyBallsAtMostAndNoPayLinesForOneSpot) {
  Table table;
  KenoBallController& balls = table.Part<KenoBallController>("Table/KenoPanel/Balls");
  Engine::LogCapture log;
  // The 21st call is refused and logged, and the count stays at 20.
  for (int ball = 1; ball <= 21; ++ball) balls.AddDrawn(ball);
  EXPECT_EQ(balls.iBallCount, 20);
  EXPECT_TRUE(log.Contains("Too many balls drawn"));
  // Hits and misses share the 20 places, so a hit is refused as well once misses have filled them.
  balls.AddHit(22);
  EXPECT_TRUE(log.Contains("Too many balls hit"));
  // Balls are numbered from 0, so Ball19 is the twentieth. It still shows 20, untouched by the
  // refused 21 and 22.
  EXPECT_EQ(table.engine.TextOf("Table/KenoPanel/Balls/Ball19/Number"), "20");

  ASSERT_TRUE(table.BetFull(10));
  KenoPayTable& panelPays = table.Part<KenoPayTable>("Table/KenoPanel/Pays");
  KenoPayTable& screenPays = table.Part<KenoPayTable>("Table/KenoScreen/Pays");
  PublicMessengerMessage<P::KenoSelectBall>::Broadcast(12);
  EXPECT_EQ(panelPays.LinesToShow(), 0);
  ASSERT_TRUE(table.OpenScreen());
  EXPECT_EQ(screenPays.LinesToShow(), 0);
  PublicMessengerMessage<P::KenoScreenClose>::Broadcast(0.0f);
  // Checked again after closing, since coming back to the panel must not bring up lines for a
  // single spot.
  EXPECT_EQ(panelPays.LinesToShow(), 0);
  EXPECT_FALSE(table.engine.IsDrawn("Table/KenoPanel/Pays/Line0/Hits"));
  PublicMessengerMessage<P::KenoSelectBall>::Broadcast(13);
  EXPECT_EQ(panelPays.LinesToShow(), 1);
  EXPECT_EQ(table.engine.TextOf("Table/KenoPanel/Pays/Line0/Mult"), "3x");
}

// Both pay columns (the panel's beside the hands and the keno screen's) hold the heading, the seven lines of the
// longest row and the bet line one under the other, every one inside the column: "BET 10" never lies over a pay.
TEST(GlendorKenoPanelTest, TheBetLineSitsBelowTheSeventhPayLineInBothColumns) {
  Table table;
  const auto box = [&table](const std::string& path) {
    // World corners bring parts with different parents into one coordinate system, so a line can
    // be compared with its column. Corner 0 is bottom left and corner 1 top left.
    const auto corners = Engine::RectTransform::On(*table.engine.Find(path)).GetWorldCorners();
    return std::pair<float, float>{corners[0].y, corners[1].y};  // bottom, top
  };
  for (const std::string column : {"Table/KenoPanel/Pays", "Table/KenoScreen/Pays"}) {
    SCOPED_TRACE(column);
    const auto whole = box(column);
    // Holds the bottom edge of the part checked last. Each next part must have its top at or below
    // it, with half a unit allowed for rounding.
    float above = box(column + "/HitsHeading").first;
    EXPECT_LE(box(column + "/HitsHeading").second, whole.second + 0.5f);
    for (int line = 0; line < 7; ++line) {
      const auto rect = box(column + "/Line" + std::to_string(line));
      EXPECT_LE(rect.second, above + 0.5f) << "line " << line;
      above = rect.first;
    }
    // The caption and the amount share a row, so both are measured against the seventh line and
    // the edge is not moved on between them.
    for (const char* bet : {"/BetCaption", "/Bet"}) {
      const auto rect = box(column + bet);
      EXPECT_LE(rect.second, above + 0.5f) << bet;
      EXPECT_GE(rect.first, whole.first - 0.5f) << bet;
    }
  }
}

TEST(GlendorKenoPanelTest, ALitHighlightBlinksWithAPeriodOfTwoIntervals) {
  Table table;
  KenoHighlightFlash& flash = table.Part<KenoHighlightFlash>("Table/KenoPanel/Pays/Line0/FlashH");
  // The times below are chosen for this interval, so another value ends the test here.
  ASSERT_FLOAT_EQ(flash.interval, 0.3f);
  flash.SetActive(true);
  table.engine.Step(1);
  EXPECT_TRUE(flash.ImageShown());
  // The image switches about every 0.3 s. Looking at 0.35 s and 0.65 s falls just after the first
  // and second switch, clear of the moment of change.
  table.engine.Advance(0.35);
  EXPECT_FALSE(flash.ImageShown());
  table.engine.Advance(0.3);
  EXPECT_TRUE(flash.ImageShown());
  flash.SetActive(false);
  // A highlight that went on blinking would be shown again at about 1.25 s, after switches at 0.9
  // and 1.2, so this moment tells unlit from merely between blinks.
  table.engine.Advance(0.6);
  EXPECT_FALSE(flash.ImageShown()) << "an unlit highlight stays hidden";
}

TEST(GlendorKenoPanelTest, HandsShowThePayWithTheKenoMultiplier) {
  EXPECT_EQ(KenoSplitHandInterface::WinText(1, 40), "40");
  // The pay passed in is the one before multiplying; a multiplier of 1 leaves out the sum.
  EXPECT_EQ(KenoSplitHandInterface::WinText(3, 40), "3 x 40 = 120");
}

TEST(GlendorKenoSeePaysTest, TheWindowOpensOnThePokerPageAtTheMaximumBetAndStaysWithinItsPages) {
  Table table;
  auto& pays = table.Part<KenoSeePaysTable>("Table/SeePays");
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(pays.currentPage, 0);
  // The table itself still has its opening bet of one credit. The page shows the maximum, 3 x 5,
  // whatever is bet.
  EXPECT_EQ(table.engine.TextOf("Table/SeePays/Window/KenoPage/PokerBet"), "15");
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/Panel/KenoPays"));
  EXPECT_EQ(pays.currentPage, 1);
  EXPECT_EQ(table.engine.TextOf("Table/SeePays/Window/KenoPage/TotalBet"), "20");
  EXPECT_TRUE(table.engine.IsDrawn("Table/SeePays/Window/KenoPage/Pays5/Marks2"));
  // Raises the page's keno bet from 5 to 10: the total goes from 15 + 5 to 15 + 10, and the pays
  // for 5 give way.
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/KenoPage/KenoBetUp"));
  EXPECT_EQ(table.engine.TextOf("Table/SeePays/Window/KenoPage/TotalBet"), "25");
  EXPECT_FALSE(table.engine.Find("Table/SeePays/Window/KenoPage/Pays5")->activeSelf());
  pays.SelectNext();
  EXPECT_EQ(pays.currentPage, 1) << "no page after the last";
  // Back to the poker page and forward again: the keno page starts at 5 once more.
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/KenoPage/PokerPays"));
  EXPECT_EQ(pays.currentPage, 0);
  pays.SelectPrevious();
  EXPECT_EQ(pays.currentPage, 0);
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/Panel/KenoPays"));
  EXPECT_EQ(table.engine.TextOf("Table/SeePays/Window/KenoPage/KenoBet"), "5");
  EXPECT_TRUE(table.engine.Find("Table/SeePays/Window/KenoPage/Pays5")->activeSelf());
  EXPECT_FALSE(table.engine.Find("Table/SeePays/Window/KenoPage/Pays10")->activeSelf());
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/KenoPage/Exit"));
  EXPECT_FALSE(pays.IsOpen());
}

TEST(GlendorKenoPickTest, ForcedBallsFillTheSlotsInTurnAndReachTheDrawInSlotOrder) {
  Table table;
  auto* pick = dynamic_cast<KenoPickHandScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_NE(pick, nullptr);
  pick->Open(0);
  // Steps right from the current number, wrapping from 80 to 1, so only 1 to 80 can be reached.
  // From 40 to 7 takes 47 presses: 40 to reach 80, one to 1 and six more.
  const auto pickNumber = [&](int number) {
    while (pick->currentNumber != number) pick->KenoRightArrow();
    pick->SelectBall();
  };
  pickNumber(12);
  pickNumber(40);
  pickNumber(7);
  pickNumber(7);  // once only
  EXPECT_EQ(pick->PickedText(), "Balls Picked: 12 40 7 ");
  pick->ClearButtonClicked(true);
  EXPECT_EQ(pick->PickedText(), "Balls Picked: None");
  EXPECT_EQ(pick->currentNumber, 1);
  pickNumber(5);
  // The first three picks used slots 0 to 2. The clear empties them but does not go back to slot
  // 0, so 5 lands in slot 3.
  EXPECT_EQ(pick->pickedNumbers[3], 5) << "the slots go on after a clear";
  pickNumber(61);
  // The arrows wrap between 1 and 80.
  while (pick->currentNumber != 1) pick->KenoLeftArrow();
  pick->KenoLeftArrow();
  EXPECT_EQ(pick->currentNumber, 80);
  pick->KenoRightArrow();
  EXPECT_EQ(pick->currentNumber, 1);
  pick->Close(0);
  // The slots emptied by the clear are skipped, so closing hands on just the two later picks.
  EXPECT_EQ(Table::Keno().GaffBalls(), (std::vector<int>{5, 61}));
  EXPECT_EQ(pick->PickedText(), "Balls Picked: None") << "closing clears the slots";
}

}  // namespace

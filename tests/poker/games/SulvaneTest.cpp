// Sulvane Poker, the progressive wheel game, played through its scene: the 116 weighted result codes and their
// segments, a jackpot paid from its meter at the spin and reset (the meters frozen on the paid value until the
// wheel has gone), the swipe that chooses the direction, the automatic spin after a minute, the wheel's messages,
// the forced result of the pick screen, the big win panel that counts the wheel's total with the credits, and the
// meters' values, which keep the game's long-run return in the band.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/side/ProgressiveMeters.h"
#include "poker/games/sulvane/SulvaneDealingSystem.h"
#include "poker/games/sulvane/SulvanePickScreen.h"
#include "poker/games/sulvane/SulvaneScenes.h"
#include "poker/games/sulvane/SulvaneValueDisplay.h"
#include "poker/games/sulvane/SulvaneWheel.h"
#include "poker/games/wheels/FendrixWinDisplay.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "tests/poker/games/WheelTable.h"

namespace {

using namespace WheelTest;
using Poker::MajorMinorProgressive;
using Poker::Sulvane::FendrixWinDisplay;
using Poker::Sulvane::SulvaneDealingSystem;
using Poker::Sulvane::SulvaneWheel;
using M = Common::Core::MessengerMessageType;
using Direction = SulvaneWheel::Direction;

// The swipes a player makes on the wheel, in screen pixels (y up).
// On the pays panel, where a press moves nothing else.
constexpr Engine::Vector2 kLowerLeft{100, 400}, kUpperRight{400, 620}, kUpperLeft{100, 620}, kLowerRight{400, 400};

class Table : public WheelTest::Table {
 public:
  explicit Table(double frameSeconds = 1.0 / 60.0)
      : WheelTest::Table(Poker::Sulvane::kSulvaneRoot, Poker::Sulvane::BuildSulvaneRoot, frameSeconds) {
    afterTap = [this] { SwipeOnceInView(kLowerLeft, kUpperRight); };
  }
  static SulvaneDealingSystem& Sulvane() { return *dynamic_cast<SulvaneDealingSystem*>(&Dealer()); }
  static SulvaneWheel& Progressive() { return *SulvaneWheel::Instance(); }
  static Poker::ProgressiveController<MajorMinorProgressive>& Meters() {
    return *Poker::MajorMinorProgressiveCoordinator::Instance()->Controller;
  }
  // Waits for the wheel to have come into view, then swipes.
  void SwipeOnceInView(Engine::Vector2 from, Engine::Vector2 to) {
    ASSERT_TRUE(engine.StepUntil([] { return Progressive()._waitingForInput; }, 600));
    Swipe(from, to);
  }
  std::string Message() const { return engine.TextOf("Table/Wheel/Pointer/Message/Text"); }
};

TEST(SulvaneDrawTest, EveryRollHasTheCodeOfItsWeightBandAndEveryCodeItsSegment) {
  const std::pair<int, int> weights[] = {{175, 10}, {1, 1},   {225, 9},  {500, 18}, {200, 11}, {275, 8},
                                         {0, 3},    {250, 10}, {600, 12}, {375, 26}, {750, 8}};
  std::vector<int> rolls;
  for (const auto& [code, weight] : weights) rolls.insert(rolls.end(), static_cast<size_t>(weight), code);
  ASSERT_EQ(rolls.size(), 116u);
  for (int r = 0; r < 116; ++r) EXPECT_EQ(SulvaneDealingSystem::CodeForRoll(r), rolls[static_cast<size_t>(r)]) << r;
  EXPECT_EQ(SulvaneDealingSystem::GetAllSegments(), (std::array<int32_t, 11>{175, 1, 225, 500, 200, 275, 0, 250, 600, 375, 750}));

  Table table;
  const int face[] = {500, 200, 275, 0, 250, 600, 375, 750, 175, 1, 225};
  for (int segment = 0; segment < 11; ++segment) EXPECT_EQ(Table::Sulvane().getSegmentFromAmount(face[segment]), segment);
  EXPECT_EQ(Table::Sulvane().getSegmentFromAmount(123), -1);
}

// The MAJOR forced from the pick screen: the meter's value paid at the spin and the meter reset, the displays on
// the paid value until the wheel has gone, the wheel on segment 9, the hand's label, the jackpot picture; the
// next spin is the wheel's own draw again.
TEST(SulvaneJackpotTest, AMajorPaysTheMeterResetsItAndFreezesTheDisplayUntilTheWheelHasGone) {
  Table table;
  Table::SetBets({5, 5, 5, 5, 5}, {1, 0, 0, 0, 0});  // hand 0 alone at the full bet
  table.DrawFourKings("Table/Bar/Deal");
  ASSERT_TRUE(table.UntilPaused());
  Table::Sulvane().SetGaff(SulvaneDealingSystem::kMajor);
  const int major = Table::Meters().GetValue(MajorMinorProgressive::Major);
  const std::string shown = table.engine.TextOf("Table/Meters/MAJOR/Value");
  EXPECT_EQ(shown, Table::Meters().GetCreditValue(MajorMinorProgressive::Major, 0.25));
  const int credits = Manager::GetCash();

  table.Tap();
  EXPECT_EQ(Table::Meters().GetValue(MajorMinorProgressive::Major), 2000);  // reset to where it starts, at the spin
  EXPECT_TRUE(Poker::Sulvane::SulvaneValueDisplay::IsLocked());
  table.SwipeOnceInView(kLowerLeft, kUpperRight);
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().state == 4; }, 1200));
  EXPECT_EQ(Table::Wheel().lastSegment(), 9);
  EXPECT_EQ(table.engine.TextOf("Table/Meters/MAJOR/Value"), shown);  // still the paid value
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().state == 0; }, 600));
  EXPECT_EQ(table.engine.TextOf("Table/Meters/MAJOR/Value"), "$500.00");
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/BonusBanner/Win"), Engine::Str(kFourOfAKindAtFive, " + Jackpot"));
  EXPECT_EQ(Table::Sulvane()._gaffedSegment, -1);  // used once

  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
  table.engine.Step(30);
  EXPECT_TRUE(table.engine.IsDrawn("Table/WinDisplay/Jackpot"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/WinDisplay/Digit0"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), major);
  EXPECT_EQ(Manager::GetCash(), credits + 5 * kFourOfAKindAtFive + major);
}

TEST(SulvaneSwipeTest, TheSwipeChoosesTheDirectionAndNoSwipeSpinsClockwiseAfterAMinute) {
  struct Case {
    const char* name;
    Engine::Vector2 from, to;
    bool swipe;
    Direction direction;
  };
  const Case cases[] = {{"lower left to upper right", kLowerLeft, kUpperRight, true, Direction::AntiClockwise},
                        {"upper right to lower left", kUpperRight, kLowerLeft, true, Direction::AntiClockwise},
                        {"upper left to lower right", kUpperLeft, kLowerRight, true, Direction::Clockwise},
                        {"no swipe", {}, {}, false, Direction::Clockwise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(0.05);
    Table::Sulvane().SpinPressed();
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Progressive()._waitingForInput; }, 600));
    const float before = Table::Progressive().wheel->transform.localEulerAngles.z;
    if (c.swipe) {
      table.Swipe(c.from, c.to);
    } else {
      table.engine.Advance(59);
      EXPECT_EQ(Table::Wheel().state, 1);  // still waiting
      table.engine.Advance(1.5);
    }
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().state == 4; }, 600));
    EXPECT_EQ(Table::Progressive()._direction, c.direction);
    const float turned = Table::Progressive().wheel->transform.localEulerAngles.z - before;
    EXPECT_EQ(turned > 0, c.direction == Direction::AntiClockwise) << turned;
    EXPECT_GE(std::abs(turned), 4 * 360.0f - 0.01f);
  }
}

TEST(SulvaneSwipeTest, TheWheelAsksForTheSwipeWishesLuckAndInvitesASecondSpin) {
  Table table;
  Table::Sulvane().SpinPressed();
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Progressive()._waitingForInput; }, 600));
  EXPECT_EQ(table.Message(), "SWIPE THE WHEEL TO SPIN!");
  EXPECT_TRUE(table.engine.IsDrawn("Table/Wheel/Pointer/SwipeHint"));
  table.Swipe(kLowerLeft, kUpperRight);
  table.engine.Step(20);
  EXPECT_EQ(table.Message(), "GOOD LUCK!");
  EXPECT_FALSE(table.engine.IsDrawn("Table/Wheel/Pointer/SwipeHint"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().state == 0; }, 1200));
  Table::Sulvane().SpinPressed();  // a second spin in the same round
  table.engine.Step();  // the slide-in begins
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Progressive()._waitingForInput; }, 600));
  EXPECT_EQ(table.Message(), "SWIPE TO SPIN AGAIN!");
}

TEST(SulvanePickTest, TheTestButtonRunsThroughTheCodesAndBackToTheWheelsOwnDraw) {
  Table table;
  auto* pick = dynamic_cast<Poker::Sulvane::SulvanePickScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_NE(pick, nullptr);
  // The board opens from the play screen's Pick button in training play; its forcing band holds the button.
  pick->Open(0);
  table.engine.Step();
  const char* button = "Table/PickBoard/Forcing/WheelWin";
  EXPECT_EQ(table.engine.TextOf(std::string(button) + "/Label"), "R");
  const char* names[] = {"175", "MAJOR", "225", "500", "200", "275", "MINOR", "250", "600", "375", "750", "R"};
  const int codes[] = {175, 1, 225, 500, 200, 275, 0, 250, 600, 375, 750, -1};
  for (int press = 0; press < 12; ++press) {
    ASSERT_TRUE(table.engine.Click(button));
    EXPECT_EQ(table.engine.TextOf(std::string(button) + "/Label"), names[press]);
    EXPECT_EQ(Table::Sulvane()._gaffedSegment, codes[press]);
  }
}

// ---- the big win panel -----------------------------------------------------------------------------------------

TEST(SulvaneWinDisplayTest, ItCountsWithTheRollUpJumpsOnAJamAndPulsesUntilTheDeal) {
  Table table;
  FendrixWinDisplay* display = FendrixWinDisplay::Instance();
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(table.engine.IsDrawn("Table/WinDisplay/Back"));
  Table::Dealer().StartRoutine(display->PrepareToRollUp(750, false));
  table.engine.Step(40);
  ASSERT_TRUE(table.engine.IsDrawn("Table/WinDisplay/Back"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/WinDisplay/Digit0"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/WinDisplay/Digit1"));  // "0"
  Common::Core::PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(2.0f);
  Common::Core::MessengerMessage<M::RollUpWinnings>::Broadcast(Poker::WinningsInfo(750, 2.0f));
  table.engine.Step(30);
  EXPECT_NE(table.engine.SpriteOf("Table/WinDisplay/Digit0"), "sulvane_digit_7");  // on its way up
  Common::Core::MessengerMessage<M::JamRollup>::Broadcast(true);
  table.engine.Step(2);
  // 750 at once, filling places from the left; the places past it stay hidden.
  for (int place = 0; place < 5; ++place) {
    const std::string path = Engine::Str("Table/WinDisplay/Digit", place);
    EXPECT_EQ(table.engine.Find(path)->activeSelf(), place < 3) << place;
    if (place < 3) {
      EXPECT_EQ(table.engine.SpriteOf(path), "sulvane_digit_" + std::string(1, "750"[place]));
    }
  }
  // The pulse goes on until the next deal hides the panel.
  table.engine.Advance(3);
  EXPECT_TRUE(display->_canvas->enabled());
  Common::Core::MessengerMessage<M::HideWinnings>::Broadcast(0);
  EXPECT_FALSE(display->_canvas->enabled());
  table.engine.Advance(3);
  EXPECT_FALSE(table.engine.IsDrawn("Table/WinDisplay/Back"));
}

// A player's round by mouse: hand 0 at the full bet, the spin tapped for and swiped; the credits rise by the pays
// and the wheel's amount, which the big win panel showed.
TEST(SulvaneRoundTest, APlayerWinsASpinAndSwipesItThroughTheScreen) {
  Table table;
  Table::SetBets({5, 5, 5, 5, 5}, {1, 0, 0, 0, 0});
  table.DrawFourKings("Table/Bar/Deal");
  ASSERT_TRUE(table.UntilPaused());
  const int credits = Manager::GetCash();
  table.TapAndSpin();
  const int wheelWin = Table::Sulvane()._totalSpinWin;
  EXPECT_GT(wheelWin, 0);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), credits + 5 * kFourOfAKindAtFive + wheelWin);
  EXPECT_TRUE(table.engine.IsDrawn("Table/WinDisplay/Back"));
}

TEST(SulvaneSceneTest, TheClassWideStateIsFreshAtEverySceneLoad) {
  Table table;
  Poker::Sulvane::SulvaneValueDisplay::SetLock(true);
  Table::Sulvane().SpinPressed();  // HasAlreadySpan set
  ASSERT_TRUE(SulvaneWheel::HasAlreadySpan());
  table.engine.LoadScene(Poker::Sulvane::kSulvaneRoot, Poker::Sulvane::BuildSulvaneRoot);
  table.engine.Step(3);
  EXPECT_FALSE(Poker::Sulvane::SulvaneValueDisplay::IsLocked());
  EXPECT_FALSE(SulvaneWheel::HasAlreadySpan());
}

// The meters' values keep the game a fair machine over any length of play. Every credit a meter grows is paid
// out some day, so the long-run return at Bet Max is the best play of each paytable with the wheel's fours worth
// the wheel's mean at the meters' reset values (5 coins a hand paid, 6 staked), plus what the meters grow a round
// over the 30 credits: their deal increases and, for a slow player's round of 10 seconds, their mean ticks. At a
// credit a deal on each meter the game returned 107%.
TEST(SulvaneReturnTest, TheMetersKeepEveryPaytableUnderAHundredAndAHalfPercentInTheLongRun) {
  constexpr int kHands = 5, kFullBet = 6, kCoins = 5;
  constexpr double kSecondsARound = 10;
  Table table;
  const auto* meters = Poker::MajorMinorProgressiveCoordinator::Instance();
  ASSERT_NE(meters, nullptr);
  const auto reset = [meters](MajorMinorProgressive key) {
    for (const auto& pair : meters->ResetValues)
      if (pair.Type() == key) return pair.Value();
    return 0;
  };
  double wheel = 0;
  for (int roll = 0; roll < 116; ++roll) {
    const int code = SulvaneDealingSystem::CodeForRoll(roll);
    wheel += code == SulvaneDealingSystem::kMinor   ? reset(MajorMinorProgressive::Minor)
             : code == SulvaneDealingSystem::kMajor ? reset(MajorMinorProgressive::Major)
                                                    : code;
  }
  wheel /= 116;
  double growth = 0;  // credits a round, at most
  for (const auto& pair : meters->DealIncreases) growth += pair.Value();
  for (const auto& pair : meters->LocallyManagedTimeIncrease)
    growth += pair.Value() / 2.0 * kSecondsARound / meters->GaffedIncreaseTime;
  EXPECT_GT(reset(MajorMinorProgressive::Minor), 750) << "the jackpots start above the wheel's top prize";
  EXPECT_GT(reset(MajorMinorProgressive::Major), reset(MajorMinorProgressive::Minor));

  for (const Poker::GameFamily family : Poker::Sulvane::SulvaneTableDesign().paytables) {
    SCOPED_TRACE(Poker::ToString(family));
    const auto& rows = *Poker::PaytableValues::GetPaytable(family);
    const auto values = Common::Stoplight::PaytableReturn::ValuesOf(family, [&](Poker::HandResultType category) {
      const double paid = Poker::Paytable::PayRule(rows, kCoins, kCoins, 1.f, category, false);
      return category == Poker::HandResultType::FourOfAKind ? paid + wheel : paid;
    });
    ASSERT_TRUE(values);
    Common::Stoplight::OptimalReturn optimal;
    const double percent = 100 * (optimal.Of(*values, kFullBet) + growth / (kHands * kFullBet));
    std::printf("%s: %.2f%% in the long run\n", Poker::ToString(family).c_str(), percent);
    EXPECT_GE(percent, 90);
    EXPECT_LE(percent, 100.5);
  }
}

}  // namespace

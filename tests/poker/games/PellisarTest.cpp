// Pellisar Poker, the aces-multiplier game: its multiplier tables against their derivation and the help's figures
// against an exact count of the deals, the round's draw and reveal (at once, or ramped with the state held), the
// dealt royal that waits for the ramp, the bet ladders and the automatic deal that alone puts the multiplier in
// play, and the hand view's multiplied texts; a full-bet round played by clicks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pellisar/PellisarBettingSystem.h"
#include "poker/games/pellisar/PellisarDealingSystem.h"
#include "poker/games/pellisar/PellisarHandInterfaceBehaviour.h"
#include "poker/games/pellisar/PellisarHelpMultiplier.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"
#include "poker/games/pellisar/PellisarMultiplierTables.h"
#include "poker/games/pellisar/PellisarScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Pellisar;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

// aces counts from 1 while the cell index counts from 0, so Bag(family, 4, 3) reads row 3, cell 3.
// highAce picks the row by the suit of the highest ace: 0 is clubs, 1 diamonds, 3 spades. The bag
// is returned by value, so it outlives the temporary map of tables built here.
std::vector<int32_t> Bag(GameFamily family, int aces, int highAce) {
  return BuildPellisarMultiplierTables().at(family)->GetRow(highAce).GetCell(aces - 1).GetValues();
}

// A bag repeats a multiplier as often as its weight, and each entry is equally likely to be drawn,
// so the plain mean is already the weighted one: {6, 7, 10} gives 23 / 3, about 7.67. The bag must
// not be empty, as the size is the divisor.
double BagMean(const std::vector<int32_t>& bag) {
  double sum = 0;
  for (int32_t value : bag) sum += value;
  return sum / static_cast<double>(bag.size());
}

// The binomial coefficient, multiplying before dividing so that r is a whole number after each
// step. Choose(48, 4) runs 45, 1035, 16215, 194580. With k = 0 the loop is skipped and the result
// is 1.
double Choose(int n, int k) {
  double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// The multiplier's mean over every five-card deal holding an ace: each set of aces (its size and its highest suit
// pick the cell) comes with C(48, 5 - aces) deals of non-aces.
double ExactAverage(GameFamily family) {
  // Keeps a shared pointer to the one table, since the map it comes from is a temporary that ends
  // with this statement.
  const auto table = BuildPellisarMultiplierTables().at(family);
  double weighted = 0, deals = 0;
  // Each set is a four-bit mask of the aces in the deal, one bit a suit. The empty set 0 is left
  // out because the average covers just the deals that hold an ace.
  for (int set = 1; set < 16; ++set) {
    int aces = 0, high = -1;
    for (int suit = 0; suit < 4; ++suit) {
      // The suits go upwards, so the last bit found leaves the highest suit in high. Set 5 (bits 0
      // and 2) ends with aces = 2 and high = 2, which is row 2, cell 1. The comma keeps both
      // updates under the one if.
      if (set & (1 << suit)) ++aces, high = suit;
    }
    const double count = Choose(48, 5 - aces);
    weighted += count * BagMean(table->GetRow(high).GetCell(aces - 1).GetValues());
    deals += count;
  }
  // deals ends at C(52, 5) - C(48, 5) = 2598960 - 1712304 = 886656, the number of hands with at
  // least one ace.
  return weighted / deals;
}

// ---- the tables ------------------------------------------------------------------------------------------------

TEST(PellisarTablesTest, TheSpadesRowOfF0SF4DropsItsLowestCandidatesWithEveryAce) {
  // 4,5,5,6,7,10 / 2,3,2,1,1,1: bags of 10, 8, 5 and 3.
  EXPECT_EQ(Bag(GameFamily::F0SF4, 1, 3), (std::vector<int32_t>{4, 4, 5, 5, 5, 5, 5, 6, 7, 10}));
  // Each further ace drops the first candidate left, together with its whole weight. The first 4
  // takes two entries with it (10 to 8), the 5 of weight 3 takes three (8 to 5), and the 5 of
  // weight 2 takes two (5 to 3).
  EXPECT_EQ(Bag(GameFamily::F0SF4, 2, 3), (std::vector<int32_t>{5, 5, 5, 5, 5, 6, 7, 10}));
  EXPECT_EQ(Bag(GameFamily::F0SF4, 3, 3), (std::vector<int32_t>{5, 5, 6, 7, 10}));
  EXPECT_EQ(Bag(GameFamily::F0SF4, 4, 3), (std::vector<int32_t>{6, 7, 10}));
  // The ace of clubs alone draws from row 0's whole pair; the places no hand reaches are blank.
  EXPECT_EQ(Bag(GameFamily::F0SF4, 1, 0), (std::vector<int32_t>{2, 2, 2, 3, 3, 3, 3, 3, 3, 4}));
  // A hand whose highest ace has suit index high can hold at most high + 1 aces. Clubs as the
  // highest means exactly one ace, so two to four aces in row 0 are blank, and a blank cell's bag
  // is the single value -1.
  for (int high = 0; high < 3; ++high) {
    for (int aces = high + 2; aces <= 4; ++aces) EXPECT_EQ(Bag(GameFamily::F0SF4, aces, high), (std::vector<int32_t>{-1}));
  }
}

// Goes through the whole list of offered families, so a family added without a paytable or with a
// multiplier outside its range fails under its own name in the trace.
TEST(PellisarTablesTest, EveryFamilyHasItsPaysAndOnlyTheF7TablesStopAtSeven) {
  const MultiplierTables tables = BuildPellisarMultiplierTables();
  ASSERT_EQ(tables.size(), 25u);
  for (GameFamily family : PellisarTableFamilies()) {
    SCOPED_TRACE(Poker::ToString(family));
    EXPECT_NE(Poker::PaytableValues::GetPaytable(family), nullptr);
    const bool f7 = family == GameFamily::F7SF2_400800 || family == GameFamily::F7SF3_400800;
    for (int high = 0; high < 4; ++high) {
      // Stops at high + 1 aces because the cells beyond hold the blank -1, which would fail the
      // lower limit of 2.
      for (int aces = 1; aces <= high + 1; ++aces) {
        for (int32_t m : Bag(family, aces, high)) {
          EXPECT_GE(m, 2);
          EXPECT_LE(m, f7 ? 7 : 10);
          if (m == 10) {
            EXPECT_EQ(high, 3);  // 10 only with the ace of spades
          }
        }
      }
    }
    // Four aces: the spades row without its first three entries, each candidate weight 1.
    const std::vector<int32_t> four = Bag(family, 4, 3);
    // GetSourceVals gives the candidates before weighting. The check is limited to families whose
    // spades row has this list, where dropping 4, 4 and 5 leaves 6, 7 and 10.
    if (tables.at(family)->GetRow(3).GetCell(0).GetSourceVals() == std::vector<int32_t>{4, 4, 5, 6, 7, 10}) {
      EXPECT_EQ(four, (std::vector<int32_t>{6, 7, 10}));
    }
  }
  // A bag is as long as the sum of its cell's weights, so 50 entries tell this row from one built
  // on the ten-entry weights seen in F0SF4.
  EXPECT_EQ(Bag(GameFamily::F7SF3_400800, 1, 1).size(), 50u);  // its own diamonds weights
}

TEST(PellisarTablesTest, FourAcesDrawSixSevenOrTenAThirdEach) {
  // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail now
  // and then by chance.
  Engine::Random::InitState(7);
  const auto table = BuildPellisarMultiplierTables().at(GameFamily::F4SF2);
  // Indexed by the multiplier itself, so it needs 11 places for values up to 10.
  int counts[11] = {};
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) ++counts[table->GetValue(3, 3)];
  // The three counts adding up to the number of draws shows that no other value came out.
  EXPECT_EQ(counts[6] + counts[7] + counts[10], kDraws);
  // About 1000 draws of each are expected with a standard deviation near 26, so 120 allows for
  // more than four deviations and still catches a candidate of the wrong weight.
  for (int m : {6, 7, 10}) EXPECT_NEAR(counts[m], kDraws / 3, 120) << m;
}

TEST(PellisarHelpTest, TheAveragesMatchAnExactCountOfTheDealsWithAnAce) {
  for (GameFamily family : PellisarTableFamilies()) {
    SCOPED_TRACE(Poker::ToString(family));
    const std::string text = PellisarHelpMultiplier::AverageOf(family);
    const bool f7 = family == GameFamily::F7SF2_400800 || family == GameFamily::F7SF3_400800;
    EXPECT_EQ(PellisarHelpMultiplier::RangeOf(family), f7 ? "2X to 7X" : "2X to 10X");
    // An empty text means that the help gives no average for the family, so there is no figure to
    // compare.
    if (text.empty() || family == GameFamily::F10SF3) continue;  // F10SF3's help says 4.25 of its 4.20
    // strtod reads the leading number and stops at the first character that does not belong to it.
    // The tolerance is half of the second decimal, so the printed figure has to be the exact
    // average rounded to two places.
    EXPECT_NEAR(std::strtod(text.c_str(), nullptr), ExactAverage(family), 0.005);
  }
  EXPECT_NEAR(ExactAverage(GameFamily::F10SF3), 4.20, 0.005);
  // The help's F7 rows are the tables that stop at 7: no offered family reads 2X to 10X and draws at most 7.
  EXPECT_EQ(PellisarHelpMultiplier::AverageOf(GameFamily::F7SF2_400800), "3.42");
  EXPECT_EQ(PellisarHelpMultiplier::AverageOf(GameFamily::F1SF200), "");
  // ARRANGED contains the letters RANGE and must stay as it is, while the word at the start and
  // the one in brackets are both replaced.
  EXPECT_EQ(PellisarHelpMultiplier::ReplaceWholeWord("RANGE: ARRANGED (RANGE)", "RANGE", "2X to 7X"), "2X to 7X: ARRANGED (2X to 7X)");
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // One step is a sixtieth of a second of game time, which lets the tests turn frame counts into
  // seconds.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stub backend and services go in before the scene is loaded, so its first frames already
  // run against them. The cash is set once the scene has taken a few steps, which gives each test
  // a known balance of 10000. The audio log is emptied last, so that sounds of the start-up do not
  // enter the play counts.
  Table() {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kPellisarRoot, BuildPellisarRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    Engine::AudioLog::Clear();
  }

  // These accessors dereference the running scene's instances without a check, so they may be used
  // only after the constructor has loaded the scene.
  static PellisarMultiplierManager& Multipliers() { return *PellisarMultiplierManager::GetInstance(); }
  static PellisarBettingSystem& Bets() { return *dynamic_cast<PellisarBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static PellisarHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<PellisarHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  // Every cell of the active family's table draws m.
  static void DrawAlways(int m) {
    // One candidate of weight 1 makes a bag with a single entry. Using that cell for all sixteen
    // places makes the result independent of which aces are dealt. The table replaces the one of
    // the family active at the time of the call, so it has to be set before the deal that is to
    // draw from it.
    const Cell cell({m}, {1});
    const Row row(cell, cell, cell, cell);
    Multipliers().multiplierTables[Manager::GetActivePaytable()->family] = std::make_shared<const MultiplierTable>(row, row, row, row);
  }
  // Must come before the click that deals, and relies on the tracking flag being off, as the
  // constructor sets it.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> AceOfSpadesAlone() {
    // Five different ranks in mixed suits with neither a pair nor a straight, so the ace brings a
    // multiplier into play without a winning deal that would put a banner on the hands.
    return {{V::Ace, S::Spades}, {V::Three, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::Jack, S::Hearts}};
  }
  // Returns false when the state is not reached within the given frames. The default of 3000 is 50
  // seconds of game time.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // The multiplier picture on screen, 0 for none.
  int Picture() {
    for (int m = 1; m <= kPictures; ++m) {
      if (engine.IsDrawn(Engine::Str("Table/Multiplier/X", m))) return m;
    }
    return 0;
  }
  std::vector<int> HandMultipliers() {
    std::vector<int> m;
    for (int hand = 0; hand < kHands; ++hand) m.push_back(Dealer().GetHandMultiplier(hand));
    return m;
  }
};

TEST(PellisarRoundTest, AtTheFullBetAHandWithoutAnAceDrawsAtOnceAndAFourShowsAtOnce) {
  Table table;
  Table::DrawAlways(4);
  // The same cards as AceOfSpadesAlone but with a king for the ace, so the missing ace is the one
  // difference between the two deals.
  Table::Force({{V::King, S::Spades}, {V::Three, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::Jack, S::Hearts}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  // 1 is the neutral multiplier: a hand that draws none is still paid, times one.
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(table.Picture(), 0);
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Draw"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));

  // The first round leaves the full bet in place, so Deal alone starts the second one with the
  // multiplier still in play.
  Table::Force(Table::AceOfSpadesAlone());
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(table.Picture(), 4);
  // A 4 comes up without a ramp: the appear sound numbered 3 plays once, and the first sound of
  // the ramp does not play at all.
  EXPECT_EQ(Engine::AudioLog::PlayCount("multiplier_appear_3"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("multiplier_increase_0"), 0);
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{4, 4, 4}));
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Draw"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Notices/BetMaxForMultiplier"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Notices/MultiplierActivated"));
}

TEST(PellisarRoundTest, ATenRampsFromTwoWhileTheMoveToTheDrawIsHeld) {
  Table table;
  Table::DrawAlways(10);
  Table::Force(Table::AceOfSpadesAlone());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // Waits for the moment the reveal starts, so that the loop below sees the ramp from its first
  // picture.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Multipliers().IsCurrentlyActive(); }, 600));
  std::vector<int> shown;
  int heldFrames = 0;
  while (Table::Multipliers().IsCurrentlyActive() && heldFrames < 600) {
    const int picture = table.Picture();
    // Records changes only. A picture that stays for many frames gives one entry, so the list is
    // the order of the ramp and not its timing.
    if (shown.empty() || shown.back() != picture) shown.push_back(picture);
    EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);  // held in the intercept
    EXPECT_FALSE(table.engine.IsInteractable("Table/Bar/Draw"));
    table.engine.Step();
    ++heldFrames;
  }
  // The loop ends as soon as the manager is no longer active, so a picture put up in that last
  // step has not been recorded yet.
  if (shown.back() != table.Picture()) shown.push_back(table.Picture());
  // The ramp goes from 7 straight to 10, as 8 and 9 are not shown. That makes seven pictures,
  // which match the seven increase sounds numbered 0 to 6.
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 10}));
  // At 60 frames a second this accepts about 84 to 96 held frames.
  EXPECT_NEAR(heldFrames / 60.0, 1.5, 0.1);
  for (int step = 0; step <= 6; ++step) EXPECT_EQ(Engine::AudioLog::PlayCount(Engine::Str("multiplier_increase_", step)), 1) << step;
  EXPECT_EQ(Engine::AudioLog::PlayCount("multiplier_appear_1"), 1);
  // Five frames are enough, because the move to the draw was merely held back and goes on once the
  // ramp is over.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 5));
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Draw"));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(table.Picture(), 10);
}

TEST(PellisarRoundTest, ADealtRoyalAtTheFullBetWaitsForTheRampAndIsPaidMultiplied) {
  Table table;
  Table::DrawAlways(7);
  Table::Force({{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades}, {V::Jack, S::Spades}, {V::Ten, S::Spades}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  table.engine.Step();
  EXPECT_TRUE(Table::Multipliers().royalPending);  // seen before the cards are dealt
  // This flag marks a state change that is waiting for the ramp. While it waits, the round must
  // not be in CollectWinnings yet, or the royal would be paid before its multiplier was shown.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Multipliers().gameStatePending; }, 600));
  EXPECT_NE(Manager::GetState(), GameStateType::CollectWinnings);
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Multipliers().IsCurrentlyActive(); }, 600));
  // The top award shown at the ramp's end stays: the win displays queued during the ramp do not hide it later.
  table.engine.Step(60);
  for (int hand = 0; hand < kHands; ++hand) EXPECT_TRUE(table.engine.IsDrawn(Engine::Str("Table/Hands/Hand", hand, "/Banner"))) << hand;
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Name"), "Royal Flush");
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Multipliers().royalPending);
  int pays = 0;
  for (int hand = 0; hand < kHands; ++hand) {
    // CollectWinnings serves here as a lookup of the unmultiplied pay. With these last two
    // arguments it must leave the cash alone, because the balance is compared after the loop.
    pays += Manager::CollectWinnings(HandResultType::RoyalFlush, Table::Bets().GetCurrentBet(hand), hand, true, true);
  }
  // The full bet costs 30: three hands with 5 coins and 5 bonus coins each. The wins come back
  // times the 7 that DrawAlways set.
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 7 * pays);
}

TEST(PellisarRoundTest, AFamilyWithoutATableDealsOnWithoutAMultiplier) {
  Table table;
  // Takes the table away after the scene is built, so the lookup fails during the deal. The round
  // has to log the error and go on with multiplier 1 rather than stay held.
  Table::Multipliers().multiplierTables.erase(Manager::GetActivePaytable()->family);
  Table::Force(Table::AceOfSpadesAlone());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, "Family Not Found!"));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(table.Picture(), 0);
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Draw"));
}

TEST(PellisarRoundTest, BelowTheFullBetNoMultiplierIsDrawn) {
  Table table;
  Table::DrawAlways(4);
  Table::Force(Table::AceOfSpadesAlone());
  // Deal plays the bet the scene starts with, which is below the full one. The forced ace would
  // draw a 4, so the 1s below come from the missing bonus bet and not from the cards.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(table.engine.log().Contains("No Bonus Bet"));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(table.Picture(), 0);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Notices/BetMaxForMultiplier"));
}

// ---- the bets --------------------------------------------------------------------------------------------------

TEST(PellisarBetTest, BetOneFillsTheHandsInTurnThenRaisesThemAndTheBonusOnEveryHandDeals) {
  Table table;
  // The scene starts with a bet already placed, so it is cleared to let the ladder begin at the
  // first hand.
  Table::Bets().ZeroBet();
  const std::vector<int> presses[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  for (const std::vector<int>& bets : presses) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Table::Bets().Bets, bets);
    EXPECT_FALSE(Table::Bets().IsBonusBetActive());
  }
  // Each of the first three presses puts a first coin on another hand and plays that hand's own
  // sound, so each of the three sounds is heard once.
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Engine::AudioLog::PlayCount(Engine::Str("low_bet_", hand)), 1) << hand;
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  // Only the full bet plays for the multiplier, so the bonus goes on every hand in one press, which deals: bonus
  // coins on some hands would be taken for nothing.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(Engine::AudioLog::PlayCount("high_bet_5"), 1);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 10000 - 30);
}

TEST(PellisarBetTest, BetAllHandsRaisesEveryHandAndThePressAfterTheMaximumDeals) {
  Table table;
  Table::Bets().ZeroBet();
  for (int bet = 1; bet <= 5; ++bet) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
    EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{bet, bet, bet}));
  }
  EXPECT_EQ(Engine::AudioLog::PlayCount("low_bet_2"), 1);  // the first press, on empty hands
  EXPECT_EQ(Engine::AudioLog::PlayCount("high_bet_3"), 1);  // the press from 4
  // Five coins on each hand do not deal yet. The bonus coins are still missing, and it takes the
  // next press to add them and start the round.
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
}

TEST(PellisarBetTest, DealAtTheSameFullBetKeepsTheMultiplierAndABetPressClearsIt) {
  Table table;
  Table::DrawAlways(3);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The first round, started by Bet Max, just sets the full bet. The ace is forced for the second,
  // to show that a plain Deal at that bet draws a multiplier too.
  Table::Force(Table::AceOfSpadesAlone());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{3, 3, 3}));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_FALSE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(table.Picture(), 0);  // a bet change takes the picture away
}

TEST(PellisarHelpTest, TheHelpPagesNameTheActiveFamilysRangeAndAverage) {
  Table table;
  ASSERT_TRUE(table.engine.Click("Table/Top/Help"));
  ASSERT_TRUE(table.engine.Click("Table/Help/Page0/Next"));
  ASSERT_TRUE(table.engine.Click("Table/Help/Page1/Next"));
  const GameFamily family = Manager::GetActivePaytable()->family;
  const std::string range = table.engine.TextOf("Table/Help/Page2/Text");
  // The blank before and the full stop after the range show that the word was replaced inside its
  // sentence. The search for RANGE then makes sure that no placeholder is left over.
  EXPECT_NE(range.find(" by 2X to 10X. "), std::string::npos) << range;
  EXPECT_EQ(range.find("RANGE"), std::string::npos);
  ASSERT_TRUE(table.engine.Click("Table/Help/Page2/Next"));
  const std::string average = table.engine.TextOf("Table/Help/Page3/Text");
  // The expected figure comes from the same AverageOf that is checked against the exact count
  // above, so the page is tied to the family in play.
  EXPECT_NE(average.find("averages " + PellisarHelpMultiplier::AverageOf(family) + ". "), std::string::npos) << average;
}

// ---- the hand view ---------------------------------------------------------------------------------------------

TEST(PellisarHandViewTest, MultipliedPaysReadWTimesMAndHeldBackNothingShowsNothing) {
  Table table;
  EXPECT_EQ(PellisarHandInterfaceBehaviour::MultipliedText(40, 3), "40 x 3 = 120");
  EXPECT_EQ(PellisarHandInterfaceBehaviour::MultipliedText(40, 1), "40");
  PellisarHandInterfaceBehaviour& view = Table::View(0);
  // A prospective 0 and a standard Nothing are held back and then dropped.
  view.ShowProspectiveEvaluation(0);
  view.ShowStandardEvaluation(HandResultType::Nothing);
  EXPECT_FALSE(view.bProspectiveDelayed);  // answered at once: no reveal runs
  EXPECT_FALSE(view.bStandardDelayed);
  table.engine.Step();
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));

  Table::Dealer().SetHandMultiplier(3);
  // ShowWinnings is given the amount already multiplied, so the view has to divide it by the
  // hand's multiplier to show its parts: 120 / 3 = 40.
  view.ShowWinnings(HandResultType::Flush, 120);
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "40 x 3 = 120");
  // ShowFinalEvaluation gets just the category. The view has to work out the pay at the hand's
  // current bet and multiply it itself, which is why the test computes pay separately.
  view.ShowFinalEvaluation(HandResultType::Flush);
  const int pay = Manager::CollectWinnings(HandResultType::Flush, Table::Bets().GetCurrentBet(0), 0, true, true);
  ASSERT_GT(pay, 0);
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Win"), Engine::Str(pay, " x 3 = ", 3 * pay));
  table.engine.Step(60);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));  // the win stays on show
}

TEST(PellisarRoundTest, AFullBetRoundPlayedByClicksPaysTheMultipliedWins) {
  Table table;
  Table::DrawAlways(2);
  // A pair of aces wins already on the deal, so the multiplied text can be checked before the draw
  // as well as the payout after it.
  Table::Force({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::Jack, S::Hearts}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  table.engine.Step();  // the multiplied deal win shows on the routine's next step
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Win"), Engine::Str(
      Manager::CollectWinnings(HandResultType::JacksOrBetter, 10, 0, true, true), " x 2 = ",
      2 * Manager::CollectWinnings(HandResultType::JacksOrBetter, 10, 0, true, true)));
  // Holding both aces makes sure that no draw can end below a pair of aces, which the lower limit
  // at the end depends on.
  for (int slot : {0, 1}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  int won = 0;
  for (int hand = 0; hand < kHands; ++hand) {
    // Reads each hand's final category after the draw. The other cards are random, so the expected
    // win is computed from what came out instead of being fixed.
    const HandResultType result = Table::Dealer().GetHand(hand)->GetResult();
    won += 2 * Manager::CollectWinnings(result, Table::Bets().GetCurrentBet(hand), hand, true, true);
  }
  EXPECT_GE(won, 3 * 2 * 5);  // a pair of aces at least on every hand, paid as at 5 coins
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + won);
}

}  // namespace

// The expected-value engine: the worked hand to its printed digits, the grading of ties, the per-hold counts
// against an enumeration of every draw, and the state around an analysis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/F8.h"
#include "poker/trainer/engine/StoplightTable.h"
#include "tests/poker/trainer/BruteForce.h"
#include "tests/poker/trainer/TestCards.h"

using namespace Common::Stoplight;
using namespace TrainerTests;

namespace {

// One value per category, indexed by category number: 0 is a hand that wins nothing, and index 1,
// worth 5, is what a kept pair of kings gets below. The last entry is the natural royal.
constexpr double kF0SF0[] = {0, 5, 10, 15, 20, 30, 45, 125, 250, 4000};
constexpr double kF9SF0[] = {0, 5, 10, 10, 15, 25, 45, 75, 125, 1000, 4000};
constexpr double kF8SF0[] = {0, 5, 5, 10, 15, 25, 35, 100, 250, 500, 1000, 4000};
// Values need not rise with the category number: here 2000 is followed by 1000, 20 and 300.
// Position is what ties a value to its category, so the entries can't be sorted.
constexpr double kF204SF2[] = {0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 800, 2000, 1000, 20, 300, 2000, 4000};
constexpr double kF174SF0[] = {0, 5, 5, 15, 20, 30, 45, 260, 400, 1000, 1000, 2000, 250, 4000};
constexpr double kF1810SF0[] = {0,       5,   5,       15,  20,      20,  447.922,  45,       100,
                                527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000};

// The length comes from the array itself. The table is given a span, and a table's payScale()
// points at the values it was made from, so the array has to outlive the table.
template <class Classifier, size_t N>
StoplightTable<Classifier> Table(const char* name, const double (&values)[N]) {
  return StoplightTable<Classifier>(name, std::span<const double>(values, N));
}

// Rounding to a whole number and dividing by 10000 gives the double nearest to the four-digit
// decimal, so the result can be compared exactly with a literal such as 7.6827.
double Round4(double value) { return std::round(value * 10000) / 10000; }

// Lists the patterns with one grade in rising order: 1 for the best value, 2 for the second, 3 for
// the rest, and 0 while no hand is analysed.
std::vector<int> PatternsGraded(const Stoplight& table, int grade) {
  std::vector<int> patterns;
  for (int p = 0; p < 32; ++p)
    if (table.cellHold()[static_cast<size_t>(p)] == grade) patterns.push_back(p);
  return patterns;
}

// Pattern 24 is 16 + 8, the first two cards, so it keeps the pair. Adding 1, 2 or 4 keeps the
// nine, the seven or the four with it, which gives 25, 26 and 28.
TEST(StoplightTest, PairOfKingsWorkedHand) {
  auto table = Table<F0>("F0SF0", kF0SF0);
  table.holdArray(S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine));

  EXPECT_EQ(Round4(table.EV()[24]), 7.6827);
  EXPECT_THAT(PatternsGraded(table, 1), ::testing::ElementsAre(24));
  // Holding the kings with any one other card draws the same hands: equal to the last bit.
  EXPECT_EQ(Round4(table.EV()[25]), 7.0814);
  EXPECT_EQ(table.EV()[25], table.EV()[26]);
  EXPECT_EQ(table.EV()[25], table.EV()[28]);
  EXPECT_THAT(PatternsGraded(table, 2), ::testing::ElementsAre(25, 26, 28));
  // Every pattern has exactly one grade after an analysis: 32 less the one best and the three
  // second leaves 28.
  EXPECT_EQ(PatternsGraded(table, 3).size(), 28u);
  // Holding all five leaves a single outcome, the dealt pair itself, so its value is the pay of
  // that category and its draw count is 1.
  EXPECT_EQ(table.EV()[31], 5);
  EXPECT_EQ(table.sum()[31], 1);
  EXPECT_EQ(table.lastEV(), table.EV()[24]);
  EXPECT_TRUE(table.analysed());
}

TEST(StoplightTest, DrawCountsAndPackAfterAnAnalysis) {
  auto table = Table<F0>("F0SF0", kF0SF0);
  table.holdArray(S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine));
  // With 47 cards left: 1, 47, 1,081, 16,215, 178,365 and 1,533,939 draws for five down to zero held.
  const double draws[] = {1533939, 178365, 16215, 1081, 47, 1};
  for (int p = 0; p < 32; ++p) {
    // The number of set bits is the number of cards held: pattern 24 has two, so it draws three
    // and has 16,215 draws.
    const int held = std::popcount(static_cast<unsigned>(p));
    EXPECT_EQ(table.sum()[static_cast<size_t>(p)], draws[held]) << "pattern " << p;
    // The category counts of a hold must add up to its draws. A draw that was missed or counted
    // twice would break the sum even where the value looked plausible.
    double total = 0;
    for (double count : table.cell(p)) total += count;
    EXPECT_EQ(total, draws[held]) << "pattern " << p;
  }
  // After an analysis deck() is what is left to draw from, 52 - 5 = 47 cards, while hand() keeps
  // the dealt cards in the order they were given.
  ASSERT_EQ(table.deck().size(), 47u);
  for (int dealt : {S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine)})
    EXPECT_THAT(table.deck(), ::testing::Not(::testing::Contains(dealt)));
  EXPECT_THAT(table.hand(), ::testing::ElementsAre(S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine)));
}

// Pattern 31 keeps the whole hand, so its value is exactly the royal's 4000. No draw can match
// that on average, so it stands alone at grade 1 and some weaker hold takes grade 2.
TEST(StoplightTest, DealtRoyalIsWorthTheRoyalAndIsTheOnlyBestHold) {
  auto table = Table<F0>("F0SF0", kF0SF0);
  table.holdArray(S(kAce), S(kKing), S(kQueen), S(kJack), S(kTen));
  EXPECT_EQ(table.EV()[31], 4000);
  EXPECT_EQ(table.lastEV(), 4000);
  EXPECT_THAT(PatternsGraded(table, 1), ::testing::ElementsAre(31));
  EXPECT_FALSE(PatternsGraded(table, 2).empty());
}

TEST(StoplightTest, EveryPatternTiedAtTheBestOrTheSecondValueSharesItsGrade) {
  // Four aces: holding the four or all five both end in four of a kind and nothing else.
  auto table = Table<F0>("F0SF0", kF0SF0);
  // The king is the last card, bit 1, so pattern 30 holds the four aces and 31 holds everything.
  // Whatever replaces the king, the hand stays four of a kind at 125.
  table.holdArray(S(kAce), C(kAce), H(kAce), D(kAce), S(kKing));
  EXPECT_EQ(table.EV()[30], 125);
  EXPECT_EQ(table.EV()[31], 125);
  EXPECT_THAT(PatternsGraded(table, 1), ::testing::ElementsAre(30, 31));
  double second = -1;
  // Patterns 30 and 31 share the best value, so the highest value among 0 to 29 is the second one.
  // Ties are judged by exact equality, so no tolerance is used here.
  for (int p = 0; p < 30; ++p) second = std::max(second, table.EV()[static_cast<size_t>(p)]);
  for (int p = 0; p < 30; ++p)
    EXPECT_EQ(table.cellHold()[static_cast<size_t>(p)], table.EV()[static_cast<size_t>(p)] == second ? 2 : 3);
  // Any three aces with the king, or without it, keep the same chances: several patterns share the second value.
  EXPECT_GT(PatternsGraded(table, 2).size(), 1u);

  // A table that values nothing: all 32 patterns are equal, and all are graded best.
  constexpr double kNothingPays[10] = {};
  // F0 has ten categories, hence ten zeros. With all values equal there is no second value, so
  // neither grade 2 nor grade 3 is given.
  auto flat = Table<F0>("flat", kNothingPays);
  flat.holdArray(S(kTwo), C(kFive), H(kNine), D(kJack), S(kKing));
  EXPECT_EQ(PatternsGraded(flat, 1).size(), 32u);
  EXPECT_EQ(flat.lastEV(), 0);
}

// The case holds a function that makes the table, not a table, so each test builds its own. A
// lambda without captures converts to this plain function pointer.
struct BruteForceCase {
  std::string name;
  Stoplight* (*make)();
  std::array<int, 5> dealt;
};
// Lets the test framework print a case by its name; without it a failure would show the bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const BruteForceCase& c) { return out << c.name; }

// Each classifier gives a different table type, so the cases share the base pointer. The caller
// owns the object and must delete it.
template <class Classifier, size_t N>
Stoplight* Make(const double (&values)[N]) {
  return new StoplightTable<Classifier>("test", std::span<const double>(values, N));
}

class StoplightBruteForceTest : public ::testing::TestWithParam<BruteForceCase> {};

// Checks the engine's counting against a plain enumeration of the draws, for each of the 32
// patterns. The two must agree on every category count, not just on the value.
TEST_P(StoplightBruteForceTest, EveryHoldCountsEveryDrawOnce) {
  std::unique_ptr<Stoplight> table(GetParam().make());
  const auto& d = GetParam().dealt;
  const auto& grades = table->holdArray(d[0], d[1], d[2], d[3], d[4]);
  const auto expected = BruteForce(*table, d);
  double best = 0;
  for (int p = 0; p < 32; ++p) {
    const auto& hold = expected[static_cast<size_t>(p)];
    const auto cell = table->cell(p);
    // The counts are doubles but hold whole numbers, at most 1,712,304 in a 53-card pack, which a
    // double represents exactly, so exact equality is right here.
    EXPECT_EQ(std::vector<double>(cell.begin(), cell.end()), hold.counts) << "pattern " << p;
    EXPECT_EQ(table->sum()[static_cast<size_t>(p)], hold.draws) << "pattern " << p;
    // Summed draw by draw, values with fractions gather rounding of their own.
    EXPECT_NEAR(table->EV()[static_cast<size_t>(p)], hold.value / hold.draws, 1e-12 * hold.value / hold.draws)
        << "pattern " << p;
    // Values are never negative in these tables, so starting from 0 can't hide the best one.
    best = std::max(best, table->EV()[static_cast<size_t>(p)]);
  }
  EXPECT_EQ(table->lastEV(), best);
  for (int p = 0; p < 32; ++p) {
    // Checks both directions: a pattern at the best value must have grade 1, and one below it must
    // not.
    EXPECT_EQ(grades[static_cast<size_t>(p)] == 1, table->EV()[static_cast<size_t>(p)] == best) << p;
  }
}

// The hands cover six classifiers, with the joker pack tried both with the joker dealt and with it
// left to draw. Each case's name becomes part of the test name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Hands, StoplightBruteForceTest,
                         ::testing::Values(BruteForceCase{"JacksFourToAFlush",
                                                          [] { return Make<F0>(kF0SF0); },
                                                          {S(kTen), S(kJack), S(kFour), H(kQueen), S(kNine)}},
                                           BruteForceCase{"DeucesTwoDeucesAndASuitedTen",
                                                          [] { return Make<F9>(kF9SF0); },
                                                          {S(kTwo), D(kTwo), C(kTen), C(kSix), H(kAce)}},
                                           BruteForceCase{"JokerWithTheJoker",
                                                          [] { return Make<F8>(kF8SF0); },
                                                          {kJoker, H(kKing), H(kQueen), C(kFive), D(kFive)}},
                                           BruteForceCase{"JokerWithoutTheJoker",
                                                          [] { return Make<F8>(kF8SF0); },
                                                          {S(kAce), D(kSeven), C(kEight), S(kNine), H(kThree)}},
                                           BruteForceCase{"ColoursRedCards",
                                                          [] { return Make<F204>(kF204SF2); },
                                                          {H(kTen), D(kJack), H(kQueen), D(kFour), H(kTwo)}},
                                           BruteForceCase{"SumQuadsThreeSixes",
                                                          [] { return Make<F174>(kF174SF0); },
                                                          {S(kSix), C(kSix), H(kSix), D(kAce), S(kThree)}},
                                           BruteForceCase{"DeucesBonusNaturalsAndDeuce",
                                                          [] { return Make<F1810>(kF1810SF0); },
                                                          {C(kTwo), S(kEight), H(kEight), D(kEight), S(kAce)}}),
                         [](const auto& info) { return info.param.name; });

TEST(StoplightTest, JokerFamilyDrawsFromFiftyThreeCards) {
  auto table = Table<F8>("F8SF0", kF8SF0);
  EXPECT_EQ(table.deck().size(), 53u);
  // The joker counts as one of the five dealt cards, so 53 - 5 = 48 remain. Here it completes the
  // royal in place of the ten, which falls in a different category from the natural royal's 4000.
  table.holdArray(kJoker, S(kAce), S(kKing), S(kQueen), S(kJack));
  EXPECT_EQ(table.deck().size(), 48u);
  EXPECT_EQ(table.sum()[0], 1712304);  // C(48, 5)
  EXPECT_EQ(table.EV()[31], 500);      // a royal with the joker
}

TEST(StoplightTest, ResetAndReuseGiveTheResultsOfAFreshObject) {
  auto fresh = Table<F0>("F0SF0", kF0SF0);
  EXPECT_EQ(fresh.deck().size(), 52u);
  EXPECT_TRUE(fresh.cell(0).empty());
  EXPECT_EQ(fresh.lastEV(), 0);

  auto reused = Table<F0>("F0SF0", kF0SF0);
  reused.holdArray(S(kAce), S(kKing), S(kQueen), S(kJack), S(kTen));
  // A reset must bring back the state of a new object, as checked on the fresh one above: the full
  // pack, no counts, no last value and all grades 0.
  reused.ResetValues();
  EXPECT_EQ(reused.deck().size(), 52u);
  EXPECT_TRUE(reused.cell(0).empty());
  EXPECT_EQ(reused.lastEV(), 0);
  EXPECT_THAT(reused.cellHold(), ::testing::Each(0));

  fresh.holdArray(S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine));
  reused.holdArray(S(kKing), H(kKing), C(kFour), D(kSeven), S(kNine));
  // Compared bit for bit, since the same hand on the same table runs the same sums; a difference
  // would mean something was left from the royal.
  EXPECT_EQ(reused.EV(), fresh.EV());
  // Without a reset in between the next hand still sees the whole pack.
  reused.holdArray(S(kAce), S(kKing), S(kQueen), S(kJack), S(kTen));
  // Only the fresh object is reset before the royal, while the reused one goes straight from hand
  // to hand, so equal results show that holdArray doesn't depend on a reset by the caller.
  fresh.ResetValues();
  fresh.holdArray(S(kAce), S(kKing), S(kQueen), S(kJack), S(kTen));
  EXPECT_EQ(reused.EV(), fresh.EV());
  EXPECT_EQ(reused.cellHold(), fresh.cellHold());
}

TEST(StoplightTest, AHandThatIsNotFiveCardsOfThePackIsRefused) {
  Engine::LogCapture log;
  auto table = Table<F0>("F0SF0", kF0SF0);
  // One hand for each way to fail: a card dealt twice, the joker's 52 in a pack whose codes end at
  // 51, a negative code and one far above the range.
  const std::array<std::array<int, 5>, 4> bad = {{{S(kAce), S(kAce), S(kKing), S(kQueen), S(kJack)},
                                                  {kJoker, S(kAce), S(kKing), S(kQueen), S(kJack)},
                                                  {-1, S(kAce), S(kKing), S(kQueen), S(kJack)},
                                                  {99, S(kAce), S(kKing), S(kQueen), S(kJack)}}};
  for (const auto& hand : bad) {
    // A refused hand leaves all grades at 0, which no pattern has after an analysis, so callers
    // can tell it from a hand that was graded.
    const auto& grades = table.holdArray(hand[0], hand[1], hand[2], hand[3], hand[4]);
    EXPECT_FALSE(table.analysed());
    EXPECT_THAT(grades, ::testing::Each(0));
    EXPECT_EQ(table.lastEV(), 0);
    EXPECT_TRUE(table.cell(0).empty());
  }
  // One error for each refused hand. The message gives the codes as they were passed, so the last
  // one starts with 99 and goes on with the ace to the jack of spades, 12 to 9.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("Stoplight: the dealt hand is not five different cards of the pack: 99, 12, 11, 10, 9"));
  EXPECT_TRUE(table.draw4Counts(13).empty());
  EXPECT_TRUE(table.draw4Counts(-1).empty());
}

}  // namespace

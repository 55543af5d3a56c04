// The returns of the paytable families: where a strategy table values every hand as the family's rows pay it at
// the maximum bet, the return computation and the engine value every hold alike; the stored table is what the
// computation gives; and the texts read as the game scenes show them.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <stdexcept>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/F8.h"
#include "poker/trainer/engine/StoplightTables.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "tests/poker/trainer/TestCards.h"

using namespace Common::Stoplight;
using Poker::GameFamily;

namespace {

struct AgreeingFamily {
  GameFamily family;
  CountTables::Classify classify;
};
std::ostream& operator<<(std::ostream& out, const AgreeingFamily& f) { return out << Poker::ToString(f.family); }

class PaytableReturnEngineTest : public ::testing::TestWithParam<AgreeingFamily> {};

TEST_P(PaytableReturnEngineTest, HoldValuesEqualTheEngineGrades) {
  const GameFamily family = GetParam().family;
  const std::optional<HoldValues> rows = PaytableReturn::ValuesOf(family);
  ASSERT_TRUE(rows);
  const StoplightTables::Row& row = *StoplightTables::Find(family);
  const auto scale = row.payScale.view();
  const HoldValues table(rows->packSize(), HoldValues::Categorise(rows->packSize(), GetParam().classify),
                         {scale.begin(), scale.end()});
  // Both apply: every final hand has the same value under the rows and under the strategy table.
  for (int rank = 0; rank < static_cast<int>(Colex::Binomial(rows->packSize(), 5)); ++rank)
    ASSERT_EQ(rows->HandValueAt(rank), table.HandValueAt(rank)) << "hand " << rank;

  auto engine = StoplightTables::Make(row);
  const auto dealtHands = TrainerTests::RandomHands(rows->packSize(), 100, static_cast<unsigned>(family));
  for (size_t n = 0; n < dealtHands.size(); ++n) {
    const std::array<int, 5>& dealt = dealtHands[n];
    const auto& grades = engine->holdArray(dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]);
    const auto holds = rows->Holds(dealt);
    EXPECT_EQ(holds, engine->EV()) << "hand " << n;
    const double best = rows->Best(dealt);
    EXPECT_EQ(best, engine->lastEV());
    for (int p = 0; p < 32; ++p) EXPECT_EQ(grades[static_cast<size_t>(p)] == 1, holds[static_cast<size_t>(p)] == best);
  }
}

INSTANTIATE_TEST_SUITE_P(Families, PaytableReturnEngineTest,
                         ::testing::Values(AgreeingFamily{GameFamily::F0SF0, &F0::Classify},
                                           AgreeingFamily{GameFamily::F1SF0, &F1::Classify},
                                           AgreeingFamily{GameFamily::F4SF0, &F4::Classify},
                                           AgreeingFamily{GameFamily::F7SF0, &F4::Classify},
                                           AgreeingFamily{GameFamily::F174SF2, &F174::Classify},
                                           AgreeingFamily{GameFamily::F8SF0, &F8::Classify},
                                           AgreeingFamily{GameFamily::F9SF0, &F9::Classify},
                                           AgreeingFamily{GameFamily::F10SF0, &F10::Classify}),
                         [](const auto& info) { return Poker::ToString(info.param.family); });

TEST(PaytableReturnTest, TheStoredTableIsWhatTheComputationGives) {
  OptimalReturn returns;
  for (GameFamily family : {GameFamily::F0SF0, GameFamily::F9SF0, GameFamily::F8SF0}) {
    const std::optional<double> computed = PaytableReturn::Of(family, returns);
    ASSERT_TRUE(computed);
    EXPECT_EQ(PaytableReturns::Percentage(family), computed) << Poker::ToString(family);
  }
  EXPECT_EQ(PaytableReturns::PercentageText(GameFamily::F0SF0), "99.5439");   // 9/6 jacks or better
  EXPECT_EQ(PaytableReturns::PercentageText(GameFamily::F9SF0), "100.7620");  // full-pay deuces wild

  // Every family with built-in rows once, and no other, from the rows it has now.
  std::set<GameFamily> listed;
  for (const auto& entry : PaytableReturns::Table()) {
    EXPECT_TRUE(listed.insert(entry.family).second);
    const auto rows = Poker::PaytableValues::GetPaytable(entry.family);
    ASSERT_TRUE(rows) << Poker::ToString(entry.family);
    EXPECT_EQ(PaytableReturns::RowsFingerprint(*rows), entry.rows)
        << Poker::ToString(entry.family) << "'s rows have changed since the table was written: run "
        << "quendral-returns --write-table poker/trainer/returns/PaytableReturnsTable.cpp";
  }
  for (int value = 0; value < Poker::kGameFamilyCount; ++value) {
    const auto family = static_cast<GameFamily>(value);
    EXPECT_EQ(listed.count(family) == 1, Poker::PaytableValues::GetPaytable(family) != nullptr)
        << Poker::ToString(family);
  }
  EXPECT_EQ(listed.size(), 191u);
}

// A card known before the draw (a peek at the top of the pack), either drawn first or out of play: every hold's
// value against the plain count of its draws.
TEST(PaytableReturnTest, AKnownCardValuesEveryHoldAsItsDrawsCount) {
  const std::optional<HoldValues> rows = PaytableReturn::ValuesOf(GameFamily::F0SF0);
  ASSERT_TRUE(rows);
  using namespace TrainerTests;
  struct Case {
    std::array<int, 5> dealt;
    int known;
  };
  // A pair with the card that makes trips, four to a royal with its card, four to a flush with an off card, and
  // a random hand with a random card.
  const auto random = RandomHands(52, 1, 147)[0];
  int other = 0;
  while (std::ranges::find(random, other) != random.end()) ++other;
  const Case cases[] = {{{S(kJack), H(kJack), C(kFour), D(kSeven), S(kNine)}, C(kJack)},
                        {{H(kTen), H(kJack), H(kQueen), H(kKing), S(kTwo)}, H(kAce)},
                        {{D(kTwo), D(kSix), D(kNine), D(kKing), C(kThree)}, S(kAce)},
                        {random, other}};
  for (const Case& c : cases)
    for (const bool drawnFirst : {true, false}) {
      const auto ev = rows->HoldsKnowing(c.dealt, c.known, drawnFirst);
      for (int p = 0; p < 32; ++p) {
        std::vector<int> held, pack;
        for (int i = 0; i < 5; ++i)
          if (p & (16 >> i)) held.push_back(c.dealt[static_cast<size_t>(i)]);
        if (held.size() < 5 && drawnFirst) held.push_back(c.known);
        for (int code = 0; code < 52; ++code)
          if (std::ranges::find(c.dealt, code) == c.dealt.end() && code != c.known) pack.push_back(code);
        // Every way to fill the hand from the rest of the pack, its positions chosen in rising order.
        const int need = 5 - static_cast<int>(held.size());
        double total = 0;
        std::int64_t draws = 0;
        std::vector<int> pick(static_cast<size_t>(need));
        std::iota(pick.begin(), pick.end(), 0);
        for (;;) {
          std::vector<int> hand = held;
          for (int at : pick) hand.push_back(pack[static_cast<size_t>(at)]);
          total += rows->HandValue(hand[0], hand[1], hand[2], hand[3], hand[4]);
          ++draws;
          int k = need - 1;
          while (k >= 0 && pick[static_cast<size_t>(k)] == static_cast<int>(pack.size()) - need + k) --k;
          if (k < 0) break;
          ++pick[static_cast<size_t>(k)];
          for (int j = k + 1; j < need; ++j) pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
        }
        EXPECT_NEAR(ev[static_cast<size_t>(p)], total / static_cast<double>(draws), 1e-9)
            << "hold " << p << (drawnFirst ? " drawing the card first" : " without the card");
      }
    }
  EXPECT_THROW(rows->HoldsKnowing(cases[0].dealt, cases[0].dealt[2], true), std::logic_error);
}

// Cards held from a fresh pack of their own (a bonus hand given another hand's cards): the mean over every draw of
// the rest from the pack less them; none held is the mean of every hand of the pack.
TEST(PaytableReturnTest, AHoldFromAFreshPackIsTheMeanOfItsDraws) {
  const std::optional<HoldValues> rows = PaytableReturn::ValuesOf(GameFamily::F0SF0);
  ASSERT_TRUE(rows);
  using namespace TrainerTests;
  const std::array<int, 3> trips = {S(kSeven), H(kSeven), D(kSeven)};
  double total = 0;
  int draws = 0;
  for (int x = 0; x < 52; ++x)
    for (int y = x + 1; y < 52; ++y) {
      if (std::ranges::find(trips, x) != trips.end() || std::ranges::find(trips, y) != trips.end()) continue;
      total += rows->HandValue(trips[0], trips[1], trips[2], x, y);
      ++draws;
    }
  EXPECT_EQ(draws, 1176);
  EXPECT_NEAR(rows->FreshHolding(trips), total / draws, 1e-9);
  // In any order.
  EXPECT_NEAR(rows->FreshHolding(std::array<int, 3>{trips[2], trips[0], trips[1]}), total / draws, 1e-9);
  double all = 0;
  for (int rank = 0; rank < 2598960; ++rank) all += rows->HandValueAt(rank);
  EXPECT_NEAR(rows->FreshHolding({}), all / 2598960, 1e-9);
  EXPECT_THROW(rows->FreshHolding(std::array<int, 2>{trips[0], trips[0]}), std::logic_error);
  EXPECT_THROW(rows->FreshHolding(std::array<int, 5>{0, 1, 2, 3, 4}), std::logic_error);
}

TEST(PaytableReturnTest, FamiliesWithoutRowsHaveNoReturn) {
  EXPECT_FALSE(PaytableReturn::ValuesOf(GameFamily::F1SF10));
  EXPECT_FALSE(PaytableReturn::Of(GameFamily::F209SF3));
  EXPECT_FALSE(PaytableReturns::Percentage(GameFamily::F4SF6));
  EXPECT_EQ(PaytableReturns::PercentageText(GameFamily::F4SF6), "");
  EXPECT_FALSE(PaytableReturns::Percentage(static_cast<GameFamily>(197)));
}

TEST(PaytableReturnTest, RowFingerprintsTellEveryFieldApart) {
  using Poker::HandResultType;
  const std::vector<Poker::PaytableValue> rows = {{HandResultType::RoyalFlush, 250, 4000},
                                                  {HandResultType::JacksOrBetter, 1, -1}};
  const auto fingerprint = PaytableReturns::RowsFingerprint(rows);
  for (int field = 0; field < 4; ++field) {
    auto changed = rows;
    Poker::PaytableValue& row = changed[1];
    if (field == 0) row.eval = HandResultType::TwoPair;
    if (field == 1) row.betFactor = 2;
    if (field == 2) row.maxBonus = 5;
    if (field == 3) row.maxBonusOnBonusBetOnly = true;
    EXPECT_NE(PaytableReturns::RowsFingerprint(changed), fingerprint) << "field " << field;
  }
  EXPECT_NE(PaytableReturns::RowsFingerprint({rows[1], rows[0]}), fingerprint);
}

TEST(PaytableReturnTest, PaysAtTheMaximumBetAndTheirTexts) {
  using Poker::HandResultType;
  EXPECT_EQ(PaytableReturn::MaximumBetPay({HandResultType::RoyalFlush, 250, 4000}), 4000);
  EXPECT_EQ(PaytableReturn::MaximumBetPay({HandResultType::Ombrisk_BlackFlush, -1, 20}), 20);
  EXPECT_EQ(PaytableReturn::MaximumBetPay({HandResultType::FullHouse, 9, -1}), 45);
  // A row that pays only a flat amount, and has none, pays nothing (never a negative pay).
  EXPECT_EQ(PaytableReturn::MaximumBetPay({HandResultType::Ombrisk_RedFlush, -1, -1}), 0);
  // A family's pay for a category as its values price it: 9/6 Jacks or Better at five coins.
  EXPECT_EQ(PaytableReturn::PlainPay(GameFamily::F0SF0, HandResultType::FullHouse), 45);
  EXPECT_EQ(PaytableReturn::PlainPay(GameFamily::F0SF0, HandResultType::RoyalFlush), 4000);
  EXPECT_EQ(PaytableReturn::PlainPay(GameFamily::F0SF0, HandResultType::Nothing), 0);
  EXPECT_EQ(PaytableReturn::PlainPay(GameFamily::F1SF10, HandResultType::FullHouse), 0);  // no rows

  EXPECT_EQ(PaytableReturns::PercentageText(99.54390436951225), "99.5439");
  EXPECT_EQ(PaytableReturns::PercentageText(100.762), "100.7620");
  EXPECT_EQ(PaytableReturns::PercentageText(97.00005), "97.0000");  // halfway (as near as a double gets) rounds down
  EXPECT_EQ(PaytableReturns::PercentageText(0.00004), "0.0000");
  EXPECT_EQ(PaytableReturns::PercentageText(192.56214), "192.5621");
}

}  // namespace

// EarnedMultiplierHolds: with nothing earned it holds as the pays do; with a table it keeps holds whose reported
// means are their own (also where the holds go round in a cycle), and which earn more than holding by the pays; a
// feature the mean multiplier falls with is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/EarnedMultiplierHolds.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace {

using namespace Common::Stoplight;
using R = Poker::HandResultType;
constexpr Poker::GameFamily kFamily = Poker::GameFamily::F0SF0;

// What each category earns beyond 1: the next-hand multiplier game's three-hand table on 9/6, under which a few
// all but equal holds go round in a cycle; or nothing.
HoldValues Earned(bool anything) {
  return *PaytableReturn::ValuesOf(kFamily, [anything](R category) {
    if (!anything) return 0.0;
    switch (category) {
      case R::FullHouse: return 11.0;
      case R::Flush: return 10.0;
      case R::Straight: return 6.0;
      case R::ThreeOfAKind: return 3.0;
      case R::TwoPair: return 2.0;
      case R::RoyalFlush: case R::StraightFlush: case R::FourOfAKind: case R::JacksOrBetter: return 1.0;
      default: return 0.0;
    }
  });
}

TEST(EarnedMultiplierHoldsTest, NothingEarnedHoldsAsThePaysDo) {
  OptimalReturn returns;
  const HoldValues pays = *PaytableReturn::ValuesOf(kFamily);
  const EarnedMultiplierHolds holds(pays, Earned(false), returns);
  EXPECT_NEAR(holds.meanPay(), returns.Of(pays, 1), 1e-9);
  EXPECT_EQ(holds.meanMultiplier(), 1);
  EXPECT_EQ(holds.rounds(), 2);  // chosen, then found the same
}

TEST(EarnedMultiplierHoldsTest, TheHoldsKeptGiveTheirOwnMeansAndBeatThePaysBestHolds) {
  OptimalReturn returns;
  const HoldValues pays = *PaytableReturn::ValuesOf(kFamily);
  const HoldValues earned = Earned(true);
  const EarnedMultiplierHolds holds(pays, earned, returns);
  EXPECT_EQ(holds.rounds(), 12);  // they went round
  long double pay = 0, multiplier = 0;
  for (const auto& dealt : returns.ClassesFor(52, SuitSymmetry::AnySuits()).classes()) {
    const size_t hold = static_cast<size_t>(holds.Hold(dealt.hand));
    pay += dealt.weight * pays.Holds(dealt.hand)[hold];
    multiplier += dealt.weight * (1 + earned.Holds(dealt.hand)[hold]);
  }
  const double deals = static_cast<double>(Colex::Binomial(52, 5));
  EXPECT_NEAR(holds.meanPay(), static_cast<double>(pay) / deals, 1e-9);
  EXPECT_NEAR(holds.meanMultiplier(), static_cast<double>(multiplier) / deals, 1e-9);
  const std::vector<HoldValues> others = {earned};
  const double plainMultiplier = 1 + returns.OfBestHold(pays, others)[0];
  EXPECT_GT(holds.meanPay() * holds.meanMultiplier(), returns.Of(pays, 1) * plainMultiplier + 0.01);
  EXPECT_LT(holds.meanPay(), returns.Of(pays, 1));  // some pay is given up for the multipliers
}

// A feature whose chance the mean multiplier falls with (a streak worth less than none) has no good holds to find.
TEST(EarnedMultiplierHoldsTest, AFeatureThatLowersTheMultiplierIsRefused) {
  OptimalReturn returns;
  std::vector<HoldValues> starts = {Earned(true)};
  const auto falling = [](const std::vector<double>& chances) { return 2 - chances[0]; };
  EXPECT_THROW(EarnedMultiplierHolds(*PaytableReturn::ValuesOf(kFamily), std::move(starts), falling, returns),
               std::logic_error);
}

}  // namespace

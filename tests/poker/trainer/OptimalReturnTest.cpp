// The return computation: its hold values equal the trainer engine's on the same classifier and values, its suit
// classes cover every dealt hand once, and known full-pay returns come out to their published digits.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/F8.h"
#include "poker/trainer/engine/StoplightTables.h"
#include "poker/trainer/engine/SubsetSums.h"
#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "tests/poker/trainer/TestCards.h"

using namespace Common::Stoplight;

namespace {

std::vector<double> TableValues(Poker::GameFamily family) {
  const auto view = StoplightTables::Find(family)->payScale.view();
  return {view.begin(), view.end()};
}

template <class Classifier>
HoldValues TrainerValues(Poker::GameFamily family) {
  const int packSize = static_cast<int>(StoplightTables::Make(*StoplightTables::Find(family))->deck().size());
  return HoldValues(packSize, HoldValues::Categorise(packSize, &Classifier::Classify), TableValues(family));
}

double Percent4(double fraction) { return std::round(fraction * 1e6) / 1e4; }

template <class Classifier>
void ExpectEngineValues(Poker::GameFamily family, int hands) {
  const HoldValues values = TrainerValues<Classifier>(family);
  auto table = StoplightTables::Make(*StoplightTables::Find(family));
  const auto dealtHands = TrainerTests::RandomHands(static_cast<int>(table->deck().size()), hands, 7);
  for (size_t n = 0; n < dealtHands.size(); ++n) {
    const std::array<int, 5>& dealt = dealtHands[n];
    table->ResetValues();
    table->holdArray(dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]);
    EXPECT_EQ(values.Holds(dealt), table->EV()) << Poker::ToString(family) << " hand " << n;
    EXPECT_EQ(values.Best(dealt), table->lastEV()) << Poker::ToString(family) << " hand " << n;
  }
}

TEST(OptimalReturnTest, HoldValuesEqualTheEngineOnTheSameTable) {
  ExpectEngineValues<F0>(Poker::GameFamily::F0SF0, 300);
  ExpectEngineValues<F8>(Poker::GameFamily::F8SF0, 300);
  ExpectEngineValues<F9>(Poker::GameFamily::F9SF0, 300);
  ExpectEngineValues<F204>(Poker::GameFamily::F204SF2, 300);
}

TEST(OptimalReturnTest, SuitClassesCoverEveryDealtHandOnce) {
  OptimalReturn returns;
  const auto& any = returns.ClassesFor(52, SuitSymmetry::AnySuits());
  EXPECT_EQ(any.classes().size(), 134459u);
  const auto& joker = returns.ClassesFor(53, SuitSymmetry::AnySuits());
  const auto& colours = returns.ClassesFor(52, SuitSymmetry::KeepingColours());
  for (const DealtHandClasses* classes : {&any, &joker, &colours}) {
    long total = 0;
    for (const auto& c : classes->classes()) total += c.weight;
    EXPECT_EQ(total, Colex::Binomial(classes->packSize(), 5));
  }
  EXPECT_EQ(&returns.ClassesFor(52, SuitSymmetry::AnySuits()), &any);
  // The classes belong to the permutations, not to where their list lives: a copy finds the same classes, and a
  // part of the list (the same first element) gets classes of its own.
  const std::vector<SuitSymmetry::SuitMap> copy(SuitSymmetry::KeepingColours().begin(),
                                                SuitSymmetry::KeepingColours().end());
  EXPECT_EQ(&returns.ClassesFor(52, copy), &colours);
  const auto& part = returns.ClassesFor(52, SuitSymmetry::KeepingColours().first(4));
  EXPECT_NE(&part, &colours);
  EXPECT_EQ(&part, &returns.ClassesFor(52, SuitSymmetry::KeepingEachColour()));  // the same four permutations
  long total = 0;
  for (const auto& c : part.classes()) total += c.weight;
  EXPECT_EQ(total, Colex::Binomial(52, 5));
}

TEST(OptimalReturnTest, ValuesPickTheLargestSuitGroupTheyKeep) {
  EXPECT_EQ(SuitSymmetry::LargestGroupKeeping(TrainerValues<F0>(Poker::GameFamily::F0SF0)).size(), 24u);
  EXPECT_EQ(SuitSymmetry::LargestGroupKeeping(TrainerValues<F204>(Poker::GameFamily::F204SF2)).size(), 8u);
  // Black and red one-colour hands paid apart: only the swaps within a colour keep the values.
  std::vector<std::uint8_t> categories = HoldValues::Categorise(52, &F200::Classify);
  std::vector<std::uint8_t> split(categories.size());
  size_t rank = 0;
  SubsetSums::ForEachHand(52, [&](const int* c) {
    split[rank] = categories[rank] == 9 && c[0] < 26 ? 13 : categories[rank];
    ++rank;
  });
  std::vector<double> values = TableValues(Poker::GameFamily::F200SF1);
  values.push_back(35);
  EXPECT_EQ(SuitSymmetry::LargestGroupKeeping(HoldValues(52, split, values)).size(), 4u);
}

TEST(OptimalReturnTest, FullPayTablesReturnTheirKnownPercentages) {
  OptimalReturn returns;
  EXPECT_EQ(Percent4(returns.Of(TrainerValues<F0>(Poker::GameFamily::F0SF0), 5)), 99.5439);   // 9/6 jacks or better
  EXPECT_EQ(Percent4(returns.Of(TrainerValues<F9>(Poker::GameFamily::F9SF0), 5)), 100.7620);  // full-pay deuces wild
}

// Refused before a table is sized by it.
TEST(OptimalReturnTest, APackSizeOutsideTheTablesIsAProgrammingError) {
  for (int packSize : {9, 64, 1000}) EXPECT_THROW(HoldValues(packSize, {}, {0}), std::logic_error);
}

}  // namespace

// ClassifiedFamilies classifies a list of rows once and revalues it for each family and feature that shares it: every
// final hand must then have the category and the value PaytableReturn::ValuesOf gives it, to the bit, or the figures
// computed from it (Vornic's) would rest on another paytable's pays.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/ClassifiedFamilies.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace {

using namespace Common::Stoplight;
using Poker::GameFamily;
using Poker::HandResultType;

// The first final hand (by rank) where the two differ, or "" where none does.
std::string FirstDifference(const HoldValues& got, const HoldValues& want) {
  if (got.packSize() != want.packSize()) return "pack " + std::to_string(got.packSize());
  const auto hands = static_cast<int>(Colex::Binomial(want.packSize(), 5));
  for (int rank = 0; rank < hands; ++rank)
    if (got.CategoryAt(rank) != want.CategoryAt(rank) || got.HandValueAt(rank) != want.HandValueAt(rank))
      return "hand " + std::to_string(rank) + ": " + std::to_string(got.HandValueAt(rank)) + " against " +
             std::to_string(want.HandValueAt(rank));
  return "";
}

TEST(ClassifiedFamiliesTest, EachFamilyAndFeatureSharingARowListGetsItsOwnValues) {
  ClassifiedFamilies families;
  // Jacks or Better 9/6, then 9/5 and a flush that earns two more on the same rows, classified once between them.
  const auto flushLifted = [](HandResultType category) {
    return PaytableReturn::PlainPay(GameFamily::F0SF0, category) + (category == HandResultType::Flush ? 2.0 : 0.0);
  };
  const std::optional<HoldValues> first = families.ValuesOf(GameFamily::F0SF0);
  const std::optional<HoldValues> shared = families.ValuesOf(GameFamily::F0SF1);
  const std::optional<HoldValues> lifted = families.ValuesOf(GameFamily::F0SF0, flushLifted);
  ASSERT_TRUE(first && shared && lifted);
  EXPECT_EQ(FirstDifference(*first, *PaytableReturn::ValuesOf(GameFamily::F0SF0)), "") << "9/6";
  EXPECT_EQ(FirstDifference(*shared, *PaytableReturn::ValuesOf(GameFamily::F0SF1)), "") << "9/5";
  EXPECT_EQ(FirstDifference(*lifted, *PaytableReturn::ValuesOf(GameFamily::F0SF0, flushLifted)), "") << "the flush lifted";
}

}  // namespace

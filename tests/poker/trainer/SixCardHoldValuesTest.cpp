// SixCardHoldValues against its oracle: on a small pack, every hold of a few dealt hands valued by enumerating every
// draw and every sixth card one by one, with a category rule that knows nothing of poker (so a wrong set, rank or
// divisor shows at once).
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "poker/trainer/returns/SixCardHoldValues.h"

namespace {

using Common::Stoplight::SixCardHoldValues;

constexpr int kPack = 14;

// Any rule of the six codes that tells sets apart; the order of the codes must not matter.
std::uint8_t Rule(const int* six) {
  int sum = 0, squares = 0;
  for (int i = 0; i < 6; ++i) sum += six[i], squares += six[i] * six[i];
  return static_cast<std::uint8_t>((sum * 7 + squares) % 5);
}
const std::vector<double> kValues = {0, 1, 3, 7, 20};

SixCardHoldValues Values() {
  return SixCardHoldValues(kPack, SixCardHoldValues::Categorise(kPack, [] { return SixCardHoldValues::Classify(Rule); }),
                           kValues);
}

// The mean value of the hold: the held cards with every set of the cards not dealt that makes six.
double BruteForce(const std::array<int, 5>& dealt, int pattern) {
  std::vector<int> held, rest;
  for (int i = 0; i < 5; ++i)
    if (pattern & (16 >> i)) held.push_back(dealt[static_cast<size_t>(i)]);
  for (int code = 0; code < kPack; ++code) {
    bool isDealt = false;
    for (int d : dealt) isDealt = isDealt || d == code;
    if (!isDealt) rest.push_back(code);
  }
  const int drawn = 6 - static_cast<int>(held.size());
  double total = 0, count = 0;
  for (unsigned mask = 0; mask < (1u << rest.size()); ++mask) {
    if (__builtin_popcount(mask) != drawn) continue;
    std::vector<int> six = held;
    for (size_t i = 0; i < rest.size(); ++i)
      if (mask & (1u << i)) six.push_back(rest[i]);
    total += kValues[Rule(six.data())];
    ++count;
  }
  return total / count;
}

TEST(SixCardHoldValuesTest, EveryHoldIsTheMeanOfItsDrawsAndSixthCards) {
  const SixCardHoldValues values = Values();
  const std::array<int, 5> dealts[] = {{0, 1, 2, 3, 4}, {13, 2, 9, 5, 11}, {7, 12, 0, 10, 3}};
  for (const auto& dealt : dealts) {
    const auto holds = values.Holds(dealt);
    for (int pattern = 0; pattern < 32; ++pattern)
      EXPECT_NEAR(holds[static_cast<size_t>(pattern)], BruteForce(dealt, pattern), 1e-9) << "pattern " << pattern;
  }
}

// The workers' categories stand at their sets' ranks, and new values for them value the same hands.
TEST(SixCardHoldValuesTest, CategoriesStandAtTheirRanksAndRevaluingKeepsThem) {
  const SixCardHoldValues values = Values();
  int sets = 0;
  for (int a = 0; a < kPack; ++a)
    for (int b = a + 1; b < kPack; ++b)
      for (int c = b + 1; c < kPack; ++c)
        for (int d = c + 1; d < kPack; ++d)
          for (int e = d + 1; e < kPack; ++e)
            for (int f = e + 1; f < kPack; ++f, ++sets) {
              const int six[6] = {a, b, c, d, e, f};
              ASSERT_EQ(values.HandValue(six), kValues[Rule(six)]);
            }
  EXPECT_EQ(sets, SixCardHoldValues::HandCount(kPack));
  const SixCardHoldValues doubled = values.Revalued({0, 2, 6, 14, 40});
  const auto once = values.Holds({0, 3, 6, 9, 12}), twice = doubled.Holds({0, 3, 6, 9, 12});
  for (size_t p = 0; p < 32; ++p) EXPECT_NEAR(twice[p], 2 * once[p], 1e-9);
}

TEST(SixCardHoldValuesTest, AWrongTableOrHandIsAProgrammingError) {
  EXPECT_THROW(SixCardHoldValues(kPack, std::vector<std::uint8_t>(10, 0), {0}), std::logic_error);
  const std::vector<std::uint8_t> ones(static_cast<size_t>(SixCardHoldValues::HandCount(kPack)), 1);
  EXPECT_THROW(SixCardHoldValues(kPack, ones, {0}), std::logic_error);
  const SixCardHoldValues values = Values();
  EXPECT_THROW(values.Holds({0, 1, 2, 3, 3}), std::logic_error);
  EXPECT_THROW(values.Holds({0, 1, 2, 3, kPack}), std::logic_error);
}

}  // namespace

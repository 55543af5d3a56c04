// The fourteen classifiers against the category counts of the whole pack, by direct enumeration of every hand,
// and their count tables against the same enumeration.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/CountTables.h"
#include "poker/trainer/engine/F8.h"

using namespace Common::Stoplight;

namespace {

// Counts every five-card hand of a pack through each classifier and compares the result with known
// totals and with the classifier's own CountTables. Cases() lists the classifiers, Enumerate()
// walks the pack once per case, and the parameterised test compares both sides row by row. The
// position of a count in a row is the category number, so the order of the figures matters as much
// as their values.
struct ClassifierCase {
  std::string name;
  CountTables::Classify classify;
  const CountTables& (*tables)();
  int packSize;
  std::vector<double> localCell0;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ClassifierCase& c) { return out << c.name; }

// Takes both functions from the same class, so a case cannot pair one classifier with the tables
// of another.
template <class C>
ClassifierCase Case(std::string name, int packSize, std::vector<double> counts) {
  return {std::move(name), &C::Classify, &C::Tables, packSize, std::move(counts)};
}

const std::vector<ClassifierCase>& Cases() {
  // Each row adds up to the number of five-card hands: 2598960 for 52 cards, 2869685 for the 53 of
  // F8. The 0 in F189 keeps the later categories at the numbers they have in F1810; the 48 hands
  // counted there in F1810 are part of the 432 here (384 + 48).
  static const std::vector<ClassifierCase> cases = {
      Case<F0>("F0", 52, {2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}),
      Case<F170>("F170", 52, {2062860, 337920, 123552, 53632, 10200, 5108, 3624, 2024, 36, 4}),
      Case<F1>("F1", 52, {2062860, 337920, 123552, 54912, 10200, 5108, 3744, 432, 144, 48, 36, 4}),
      Case<F171>("F171", 52, {2062860, 337920, 123552, 53632, 10200, 5108, 3624, 1656, 320, 48, 36, 4}),
      Case<F4>("F4", 52, {2062860, 337920, 123552, 54912, 10200, 5108, 3744, 432, 108, 36, 36, 12, 36, 4}),
      Case<F174>("F174", 52, {2062860, 337920, 123552, 53632, 10200, 5108, 3624, 1656, 284, 36, 36, 12, 36, 4}),
      Case<F200>("F200", 52, {1954560, 323840, 120120, 54912, 9600, 5108, 3744, 624, 36, 125812, 540, 60, 4}),
      Case<F201>("F201", 52, {1954560, 323840, 120120, 54912, 9600, 5108, 3744, 432, 144, 48, 36, 125812, 540, 60, 4}),
      Case<F204>("F204", 52,
                 {1954560, 323840, 120120, 54912, 9600, 5108, 3744, 432, 108, 36, 36, 12, 36, 125812, 540, 60, 4}),
      Case<F8>("F8", 53, {2307672, 262956, 123552, 137280, 20532, 7804, 6552, 3120, 180, 20, 13, 4}),
      Case<F9>("F9", 52, {2119728, 355080, 62232, 14472, 12672, 31552, 2068, 624, 480, 48, 4}),
      Case<F10>("F10", 52, {2119728, 355080, 62232, 14472, 12672, 31552, 2068, 416, 156, 52, 480, 44, 4, 4}),
      Case<F1810>("F1810", 52,
                  {2119728, 355080, 62232, 14472, 12672, 31024, 528, 2068, 384, 32, 144, 12, 48, 4, 480, 44, 4, 4}),
      Case<F189>("F189", 52,
                 {2119728, 355080, 62232, 14472, 12672, 31024, 528, 2068, 432, 32, 144, 12, 0, 4, 480, 44, 4, 4}),
  };
  return cases;
}

// By category: the hands of the pack, and the hands that hold each card.
struct Enumeration {
  std::vector<double> all;
  std::vector<std::vector<double>> byCard;
};

// The loops keep the five codes ascending, so each hand is met once, whatever the order of its
// cards.
Enumeration Enumerate(const ClassifierCase& c) {
  const size_t cats = c.localCell0.size();
  Enumeration e{std::vector<double>(cats, 0),
                std::vector<std::vector<double>>(static_cast<size_t>(c.packSize), std::vector<double>(cats, 0))};
  const int n = c.packSize;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int d = b + 1; d < n; ++d)
        for (int f = d + 1; f < n; ++f)
          for (int g = f + 1; g < n; ++g) {
            const int category = c.classify(a, b, d, f, g);
            EXPECT_GE(category, 0);
            EXPECT_LT(category, static_cast<int>(cats));
            e.all[static_cast<size_t>(category)] += 1;
            // A hand counts once for each of its five cards, so the rows of byCard together hold
            // five times the hands in all.
            for (int card : {a, b, d, f, g}) e.byCard[static_cast<size_t>(card)][static_cast<size_t>(category)] += 1;
          }
  return e;
}

// Copies the span into a vector, which can be compared as a whole and printed on failure.
std::vector<double> Row(std::span<const double> row) { return {row.begin(), row.end()}; }

class ClassifierCountsTest : public ::testing::TestWithParam<ClassifierCase> {};

TEST_P(ClassifierCountsTest, WholePackCountsAndTheTablesEqualADirectEnumeration) {
  const ClassifierCase& c = GetParam();
  const Enumeration e = Enumerate(c);
  // The counts are whole numbers far below the limit of a double's exact integers, so exact
  // equality is right here and below.
  EXPECT_EQ(e.all, c.localCell0);

  const CountTables& tables = c.tables();
  EXPECT_EQ(tables.packSize(), c.packSize);
  EXPECT_EQ(tables.numCats(), static_cast<int>(c.localCell0.size()));
  EXPECT_EQ(Row(tables.all()), c.localCell0);
  // With one card fixed, four come from the rest: 270725 ways from 52 cards, 249900 from 51.
  const double handsWithACard = c.packSize == 53 ? 270725 : 249900;
  for (int card = 0; card < c.packSize; ++card) {
    EXPECT_EQ(Row(tables.single(card)), e.byCard[static_cast<size_t>(card)]) << "card " << card;
    double total = 0;
    for (double count : tables.single(card)) total += count;
    EXPECT_EQ(total, handsWithACard);
    // Every card of a rank counts alike, so one row per rank serves.
    if (card < 52) {
      // Codes run through 13 ranks per suit, so code 51 is compared with row 12. The joker, code
      // 52, has no other suit to compare with and is left out.
      EXPECT_EQ(Row(tables.single(card)), Row(tables.single(card % 13))) << "card " << card;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllClassifiers, ClassifierCountsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Code 0 is a two and code 12 an ace. Under F0 the ace moves 36960 hands from category 0 to the
// paying pair (210195 - 173235), and it is in one royal flush where the two is in none. The
// joker's row under F8 has no two pairs and no natural royal.
TEST(ClassifierCountsTest, TellingRowsOfTheOneCardCounts) {
  using V = std::vector<double>;
  EXPECT_EQ(Row(F0::Tables().single(0)), (V{210195, 21120, 11880, 5280, 510, 493, 360, 60, 2, 0}));
  EXPECT_EQ(Row(F0::Tables().single(12)), (V{173235, 58080, 11880, 5280, 510, 493, 360, 60, 1, 1}));
  EXPECT_EQ(Row(F8::Tables().single(52)), (V{75852, 93996, 0, 82368, 10332, 2696, 2808, 2496, 144, 20, 13, 0}));
  EXPECT_EQ(Row(F9::Tables().single(0)), (V{116172, 93060, 18468, 3824, 2376, 14292, 1028, 372, 260, 48, 0}));
}

// Refused before a table is sized by it.
TEST(ClassifierCountsTest, APackSizeOutsideTheTablesIsAProgrammingError) {
  // Four cards cannot fill a hand, and 64 and 1000 are too many; the classifier and category count
  // are valid, so only the size can be refused.
  for (int packSize : {4, 64, 1000}) EXPECT_THROW(CountTables(&F0::Classify, F0::kNumCats, packSize), std::logic_error);
}

}  // namespace

/*
 * Counts the five-card hands of a pack by category, in total and around each set of one, two or
 * three cards. The constructor fills the triples from the classifier, then derives pairs, single
 * cards and totals in turn, so each hand is classified once. The lookups return views into the
 * tables, which must not outlive the object.
 */
#include "poker/trainer/engine/CountTables.h"

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/HoldPattern.h"
#include "poker/trainer/engine/SubsetSums.h"

namespace Common::Stoplight {

// Members initialise in declaration order, so the pack size is checked before any table is sized
// by it.
CountTables::CountTables(Classify classify, int numCats, int packSize)
    : numCats_(numCats),
      packSize_(HoldPattern::CheckedPackSize(packSize, 5, "CountTables")),
      all_(static_cast<size_t>(numCats), 0.0),
      singles_(static_cast<size_t>(packSize * numCats), 0.0),
      pairs_(static_cast<size_t>(Colex::Binomial(packSize, 2) * numCats), 0),
      triples_(static_cast<size_t>(Colex::Binomial(packSize, 3) * numCats), 0) {
  const auto row = [numCats](std::int64_t index) { return static_cast<size_t>(index) * static_cast<size_t>(numCats); };
  SubsetSums::ForEachHand(packSize, [&](const int* c) {
    const int category = classify(c[0], c[1], c[2], c[3], c[4]);
    // The category is an offset within a row; one out of range would count in another set's row or
    // outside the table.
    if (category < 0 || category >= numCats)
      throw std::logic_error("CountTables: classifier category out of range: " + std::to_string(category));
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 4; ++j)
        for (int m = j + 1; m < 5; ++m)
          ++triples_[row(Colex::Triple(c[i], c[j], c[m])) + static_cast<size_t>(category)];
  });
  std::vector<std::int64_t> pairs(pairs_.size(), 0), singles(singles_.size(), 0), all(all_.size(), 0);
  // The order matters, as each step reads the sums of the one before.
  SubsetSums::Spread<std::uint32_t, std::int64_t>(packSize, 3, numCats, triples_, pairs);
  SubsetSums::Spread<std::int64_t, std::int64_t>(packSize, 2, numCats, pairs, singles);
  SubsetSums::Spread<std::int64_t, std::int64_t>(packSize, 1, numCats, singles, all);
  for (size_t i = 0; i < pairs_.size(); ++i) pairs_[i] = static_cast<std::uint32_t>(pairs[i]);
  for (size_t i = 0; i < singles_.size(); ++i) singles_[i] = static_cast<double>(singles[i]);
  for (size_t i = 0; i < all_.size(); ++i) all_[i] = static_cast<double>(all[i]);
}

std::span<const double> CountTables::single(int code) const {
  return std::span<const double>(singles_).subspan(static_cast<size_t>(code * numCats_), static_cast<size_t>(numCats_));
}

// Codes 7 and 3, in either order, give row C(7,2) + 3 = 24. Equal codes would read a foreign row:
// 3 and 3 give 6, the row of 0 and 4.
std::span<const std::uint32_t> CountTables::pair(int a, int b) const {
  return std::span<const std::uint32_t>(pairs_).subspan(static_cast<size_t>(Colex::Pair(a, b) * numCats_),
                                                        static_cast<size_t>(numCats_));
}

std::span<const std::uint32_t> CountTables::triple(int a, int b, int c) const {
  return std::span<const std::uint32_t>(triples_).subspan(static_cast<size_t>(Colex::Triple(a, b, c) * numCats_),
                                                          static_cast<size_t>(numCats_));
}

}  // namespace Common::Stoplight

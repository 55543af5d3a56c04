#include "poker/trainer/engine/CountTables.h"

#include <stdexcept>
#include <string>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

CountTables::CountTables(Classify classify, int numCats, int packSize)
    : numCats_(numCats),
      packSize_(packSize),
      all_(static_cast<size_t>(numCats), 0.0),
      singles_(static_cast<size_t>(packSize * numCats), 0.0),
      pairs_(static_cast<size_t>(Colex::Binomial(packSize, 2) * numCats), 0),
      triples_(static_cast<size_t>(Colex::Binomial(packSize, 3) * numCats), 0) {
  if (packSize < 5 || packSize > Colex::kMaxCode) throw std::logic_error("CountTables: pack size out of range");
  // Only the triples are counted hand by hand; every hand that holds a pair holds it in three of its triples, a
  // card in six, and each hand has ten, so the smaller sets follow by summing.
  const auto row = [numCats](std::int64_t index) { return static_cast<size_t>(index) * static_cast<size_t>(numCats); };
  int c[5];
  for (c[4] = 4; c[4] < packSize; ++c[4])
    for (c[3] = 3; c[3] < c[4]; ++c[3])
      for (c[2] = 2; c[2] < c[3]; ++c[2])
        for (c[1] = 1; c[1] < c[2]; ++c[1])
          for (c[0] = 0; c[0] < c[1]; ++c[0]) {
            const int category = classify(c[0], c[1], c[2], c[3], c[4]);
            if (category < 0 || category >= numCats)
              throw std::logic_error("CountTables: classifier category out of range: " + std::to_string(category));
            const size_t k = static_cast<size_t>(category);
            for (int i = 0; i < 3; ++i)
              for (int j = i + 1; j < 4; ++j)
                for (int m = j + 1; m < 5; ++m) ++triples_[row(Colex::Triple(c[i], c[j], c[m])) + k];
          }

  std::vector<std::int64_t> pairSums(pairs_.size(), 0), singles(singles_.size(), 0), all(all_.size(), 0);
  for (int z = 2; z < packSize; ++z)
    for (int y = 1; y < z; ++y)
      for (int x = 0; x < y; ++x) {
        const size_t t = row(Colex::Triple(x, y, z));
        for (size_t m = 0; m < static_cast<size_t>(numCats); ++m) {
          const std::int64_t count = triples_[t + m];
          pairSums[row(Colex::Pair(x, y)) + m] += count;
          pairSums[row(Colex::Pair(x, z)) + m] += count;
          pairSums[row(Colex::Pair(y, z)) + m] += count;
          singles[row(x) + m] += count;
          singles[row(y) + m] += count;
          singles[row(z) + m] += count;
          all[m] += count;
        }
      }
  for (size_t i = 0; i < pairs_.size(); ++i) pairs_[i] = static_cast<std::uint32_t>(pairSums[i] / 3);
  for (size_t i = 0; i < singles_.size(); ++i) singles_[i] = static_cast<double>(singles[i] / 6);
  for (size_t i = 0; i < all_.size(); ++i) all_[i] = static_cast<double>(all[i] / 10);
}

std::span<const double> CountTables::single(int code) const {
  return std::span<const double>(singles_).subspan(static_cast<size_t>(code * numCats_), static_cast<size_t>(numCats_));
}

std::span<const std::uint32_t> CountTables::pair(int a, int b) const {
  return std::span<const std::uint32_t>(pairs_).subspan(static_cast<size_t>(Colex::Pair(a, b) * numCats_),
                                                        static_cast<size_t>(numCats_));
}

std::span<const std::uint32_t> CountTables::triple(int a, int b, int c) const {
  return std::span<const std::uint32_t>(triples_).subspan(static_cast<size_t>(Colex::Triple(a, b, c) * numCats_),
                                                          static_cast<size_t>(numCats_));
}

}  // namespace Common::Stoplight

#pragma once
// CountTables: for one hand classifier over its full pack, how many five-card hands that contain a given set of
// up to three cards fall into each category.
//
// Why: a hold of k cards from a dealt hand D draws 5 - k cards, and the hands it can end in are exactly the hands
// of the full pack that contain the held cards and none of the discarded ones. Counting the hands that contain
// the held set H (what these tables hold) and taking away, for every larger set X with H < X <= D, the draws of
// the hold X, leaves the draws of H (inclusion-exclusion over the 32 subsets of D). So an analysis classifies only
// the hand itself and the 5 x 47 one-card draws; everything else is a table lookup and some subtractions.
//
// Layout: row-major, one row of numCats counts per set; a set of two or three codes is found by its colex rank
// (sorted a < b < c: C(c,3) + C(b,2) + a), so the tables are dense (1,326 pairs, 22,100 triples of a 52-card
// pack). Built once per classifier on first use (one pass over the 2.6 million hands, a few tenths of a second)
// and never changed after.
#include <cstdint>
#include <span>
#include <vector>

namespace Common::Stoplight {

class CountTables {
 public:
  using Classify = int (*)(int, int, int, int, int);

  // Classifies every five-card hand of the pack of codes 0 .. packSize - 1 once. numCats must cover every
  // category the classifier returns (a programming error otherwise: std::logic_error).
  CountTables(Classify classify, int numCats, int packSize);

  int numCats() const { return numCats_; }
  int packSize() const { return packSize_; }

  // All hands of the pack, by category (localCell0).
  std::span<const double> all() const { return all_; }
  // Hands that hold the one given card.
  std::span<const double> single(int code) const;
  // Hands that hold both / all three given cards. The codes must be different cards of the pack.
  std::span<const std::uint32_t> pair(int a, int b) const;
  std::span<const std::uint32_t> triple(int a, int b, int c) const;

 private:
  int numCats_;
  int packSize_;
  std::vector<double> all_;
  std::vector<double> singles_;
  std::vector<std::uint32_t> pairs_;
  std::vector<std::uint32_t> triples_;
};

}  // namespace Common::Stoplight

/*
 * Values the holds of a dealt hand when six final cards are paid together. Categorise gives each
 * six-card hand a category byte on several threads; the constructor turns categories and values
 * into totals for each set of up to five cards; Holds then works from those totals alone. One
 * numbering, the colex rank of ascending codes, ties the steps together, so the loops that count
 * ranks upwards must visit hands in exactly that order.
 */
#include "poker/trainer/returns/SixCardHoldValues.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Processors.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/SubsetSums.h"
#include "poker/trainer/returns/HoldWalk.h"

namespace Common::Stoplight {

namespace {

// C(n, 6) for the codes of a pack; the smaller k are Colex's.
constexpr std::array<std::int64_t, Colex::kMaxCode + 1> kSixes = [] {
  std::array<std::int64_t, Colex::kMaxCode + 1> c{};
  for (int n = 0; n <= Colex::kMaxCode; ++n) c[static_cast<size_t>(n)] = HoldWalk::Choose(n, 6);
  return c;
}();

size_t B(int n, int k) { return static_cast<size_t>(Colex::Binomial(n, k)); }

}  // namespace

// The codes must ascend. Codes 0 to 5 have rank 0; 0, 1, 2, 3, 4, 6 have rank 0 + C(6, 6) = 1.
std::int64_t SixCardHoldValues::Rank(const int* c) {
  return Colex::SortedFive(c) + kSixes[static_cast<size_t>(c[5])];
}

// The hands of a pack of n codes number C(n, 6), which is also the first rank whose highest card
// is n, so one table serves both. The size is not checked here and must lie within the table.
std::int64_t SixCardHoldValues::HandCount(int packSize) { return kSixes[static_cast<size_t>(packSize)]; }

std::vector<std::uint8_t> SixCardHoldValues::Categorise(int packSize, const MakeClassifier& make) {
  HoldPattern::CheckedPackSize(packSize, 10, "SixCardHoldValues");
  std::vector<std::uint8_t> categories(static_cast<size_t>(HandCount(packSize)));
  // The hands whose highest card is c5 are one run of ranks from C(c5, 6), the other five in colex order below
  // it; each worker takes the next highest card still to do, the largest runs first.
  std::atomic<int> next = packSize - 1;
  const auto work = [&] {
    // Made inside the worker, so no two threads share a classifier's state.
    const Classify classify = make();
    // The atomic decrement gives each highest card to one worker. Below 5 there are not five lower
    // codes left, so the worker stops.
    for (int c5 = next--; c5 >= 5; c5 = next--) {
      // The runs do not overlap, so the workers write to different bytes and need no lock: highest
      // card 5 fills rank 0, highest card 6 fills ranks 1 to 6.
      size_t rank = static_cast<size_t>(kSixes[static_cast<size_t>(c5)]);
      SubsetSums::ForEachHand(c5, [&](const int* five) {
        const int six[6] = {five[0], five[1], five[2], five[3], five[4], c5};
        categories[rank++] = classify(six);
      });
    }
  };
  std::vector<std::thread> workers;
  // Counts from 1 because the calling thread does a share of the work itself.
  for (int i = 1; i < Engine::UsableProcessorCount(); ++i) workers.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so all must have ended before it returns.
  for (std::thread& worker : workers) worker.join();
  return categories;
}

SixCardHoldValues::SixCardHoldValues(int packSize, std::vector<std::uint8_t> categories, std::vector<double> values)
    : packSize_(HoldPattern::CheckedPackSize(packSize, 10, "SixCardHoldValues")),
      categories_(std::move(categories)),
      values_(std::move(values)),
      singles_(static_cast<size_t>(packSize), 0),
      pairs_(B(packSize, 2), 0),
      triples_(B(packSize, 3), 0),
      quads_(B(packSize, 4), 0),
      fives_(B(packSize, 5), 0) {
  // Checks the members, as the parameters have been moved from. Together with the next check it
  // keeps every lookup in the walk below within bounds.
  if (static_cast<std::int64_t>(categories_.size()) != HandCount(packSize))
    throw std::logic_error("SixCardHoldValues: one category per six-card hand is needed");
  for (std::uint8_t category : categories_)
    if (category >= values_.size()) throw std::logic_error("SixCardHoldValues: a category without a value");

  // The hands in colex order, the lowest card innermost: the five-card sets that keep the lowest card are then
  // consecutive, and the one without it is the same for the whole inner walk.
  size_t rank = 0;
  for (int c5 = 5; c5 < packSize; ++c5)
    for (int c4 = 4; c4 < c5; ++c4)
      for (int c3 = 3; c3 < c4; ++c3)
        for (int c2 = 2; c2 < c3; ++c2)
          for (int c1 = 1; c1 < c2; ++c1) {
            // Ranks of the five cards left when one is taken out, still lacking c0, the lowest
            // card's own term. Cards above the gap move down one place: without c1, c2 counts as
            // C(c2, 2) instead of C(c2, 3).
            const size_t without1 = B(c2, 2) + B(c3, 3) + B(c4, 4) + B(c5, 5),
                         without2 = B(c1, 2) + B(c3, 3) + B(c4, 4) + B(c5, 5),
                         without3 = B(c1, 2) + B(c2, 3) + B(c4, 4) + B(c5, 5),
                         without4 = B(c1, 2) + B(c2, 3) + B(c3, 4) + B(c5, 5),
                         without5 = B(c1, 2) + B(c2, 3) + B(c3, 4) + B(c4, 5);
            double withoutLowest = 0;
            for (size_t c0 = 0; c0 < static_cast<size_t>(c1); ++c0) {
              const double value = values_[categories_[rank++]];
              fives_[without1 + c0] += value;
              fives_[without2 + c0] += value;
              fives_[without3 + c0] += value;
              fives_[without4 + c0] += value;
              fives_[without5 + c0] += value;
              withoutLowest += value;
            }
            // The set without c0 has c1 as its lowest card, so its rank is c1 plus the same upper
            // terms as without1. Its sum is gathered in the inner loop and written once.
            fives_[static_cast<size_t>(c1) + without1] += withoutLowest;
          }
  std::vector<double> all(1, 0);
  // The order is fixed: each call reads the totals the one before it filled, from five cards down
  // to the empty set, whose single total covers every hand.
  SubsetSums::Spread<double, double>(packSize, 5, 1, fives_, quads_, 6);
  SubsetSums::Spread<double, double>(packSize, 4, 1, quads_, triples_, 6);
  SubsetSums::Spread<double, double>(packSize, 3, 1, triples_, pairs_, 6);
  SubsetSums::Spread<double, double>(packSize, 2, 1, pairs_, singles_, 6);
  SubsetSums::Spread<double, double>(packSize, 1, 1, singles_, all, 6);
  all_ = all[0];
}

// Copies the categories and rebuilds all totals, leaving this object as it was; no hand is
// classified again.
SixCardHoldValues SixCardHoldValues::Revalued(std::vector<double> values) const {
  return SixCardHoldValues(packSize_, categories_, std::move(values));
}

double SixCardHoldValues::HandValue(const int* six) const {
  return values_[categories_[static_cast<size_t>(Rank(six))]];
}

// The sum, not the average, of the values of all six-card hands that contain the given cards. They
// must ascend, since the index is their colex rank.
double SixCardHoldValues::TotalHolding(const int* sorted, int count) const {
  switch (count) {
    case 0:
      return all_;
    case 1:
      return singles_[static_cast<size_t>(sorted[0])];
    case 2:
      return pairs_[static_cast<size_t>(Colex::Pair(sorted[0], sorted[1]))];
    case 3:
      return triples_[static_cast<size_t>(Colex::Triple(sorted[0], sorted[1], sorted[2]))];
    case 4:
      return quads_[static_cast<size_t>(Colex::Quad(sorted[0], sorted[1], sorted[2], sorted[3]))];
    default:
      return fives_[static_cast<size_t>(Colex::SortedFive(sorted))];
  }
}

// The totals also include hands with discarded cards, which have to come off. Holding four of 52
// cards, C(48, 2) = 1128 hands contain the four; 47 of them contain the discard, which leaves
// C(47, 2) = 1081 possible results.
std::array<double, SixCardHoldValues::kPatterns> SixCardHoldValues::Holds(const std::array<int, 5>& dealt) const {
  return HoldWalk::Holds(dealt, packSize_, 6, "SixCardHoldValues",
                         [this](const int* sorted, int count) { return TotalHolding(sorted, count); });
}

}  // namespace Common::Stoplight

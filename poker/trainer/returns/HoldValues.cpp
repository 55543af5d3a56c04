/*
 * Turns one category per hand into value totals for every set of up to four cards, then answers
 * hold questions from those totals. The constructor adds each hand's value to its five four-card
 * sets and works down to three, two, one and no cards. Holds, HoldsKnowing and FreshHolding all
 * read the tables through TotalHolding, which needs its cards ascending, and divide by the number
 * of possible draws. The queries change nothing, so they can come in any order.
 */
#include "poker/trainer/returns/HoldValues.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/HoldPattern.h"
#include "poker/trainer/engine/SortingNetwork.h"
#include "poker/trainer/engine/SubsetSums.h"
#include "poker/trainer/returns/HoldWalk.h"

namespace Common::Stoplight {

// packSize_ is declared first and so is checked before the tables are sized from the pack size.
HoldValues::HoldValues(int packSize, std::vector<std::uint8_t> categories, std::vector<double> values)
    : packSize_(HoldPattern::CheckedPackSize(packSize, 10, "HoldValues")),
      categories_(std::move(categories)),
      values_(std::move(values)),
      singles_(static_cast<size_t>(packSize), 0),
      pairs_(static_cast<size_t>(Colex::Binomial(packSize, 2)), 0),
      triples_(static_cast<size_t>(Colex::Binomial(packSize, 3)), 0),
      quads_(static_cast<size_t>(Colex::Binomial(packSize, 4)), 0) {
  if (static_cast<std::int64_t>(categories_.size()) != Colex::Binomial(packSize, 5))
    throw std::logic_error("HoldValues: one category per five-card hand is needed");
  // Checked once here, so that HandValueAt can index the values without a test of its own.
  for (std::uint8_t category : categories_)
    if (category >= values_.size()) throw std::logic_error("HoldValues: a category without a value");

  // The hands in colex order, the lowest card innermost: the four-card sets that keep the lowest card are then
  // consecutive, and the one without it is the same for the whole inner walk.
  const auto b = [](int n, int k) { return static_cast<size_t>(Colex::Binomial(n, k)); };
  // Counts up in step with the loops and is the hand's colex rank only while the highest card is
  // outermost and the lowest innermost.
  size_t rank = 0;
  for (int c4 = 4; c4 < packSize; ++c4)
    for (int c3 = 3; c3 < c4; ++c3)
      for (int c2 = 2; c2 < c3; ++c2)
        for (int c1 = 1; c1 < c2; ++c1) {
          // The colex rank of each four-card set without its lowest card c0, which the inner loop
          // adds. For the hand 0, 1, 2, 3, 4 these are 3, 2, 1 and 0, the ranks of the sets that
          // leave out 1, 2, 3 and 4.
          const size_t without1 = b(c2, 2) + b(c3, 3) + b(c4, 4), without2 = b(c1, 2) + b(c3, 3) + b(c4, 4),
                       without3 = b(c1, 2) + b(c2, 3) + b(c4, 4), without4 = b(c1, 2) + b(c2, 3) + b(c3, 4);
          double withoutLowest = 0;
          for (size_t c0 = 0; c0 < static_cast<size_t>(c1); ++c0) {
            const double value = values_[categories_[rank++]];
            quads_[without1 + c0] += value;
            quads_[without2 + c0] += value;
            quads_[without3 + c0] += value;
            quads_[without4 + c0] += value;
            withoutLowest += value;
          }
          // The set without c0 is c1 to c4, and its rank is c1 + without1: 1 + 3 = 4 for the hand
          // above. Its total is added once, after the inner loop.
          quads_[static_cast<size_t>(c1) + without1] += withoutLowest;
        }
  std::vector<double> all(1, 0);
  // Each step reads the table that the step before it filled, so the order from four cards down to
  // none matters. The last one leaves a single total, that of the whole pack.
  SubsetSums::Spread<double, double>(packSize, 4, 1, quads_, triples_);
  SubsetSums::Spread<double, double>(packSize, 3, 1, triples_, pairs_);
  SubsetSums::Spread<double, double>(packSize, 2, 1, pairs_, singles_);
  SubsetSums::Spread<double, double>(packSize, 1, 1, singles_, all);
  all_ = all[0];
}

// The categories are stored without their ranks, so the walk has to visit the hands in the colex
// order the constructor expects. The classifier's results must fit a byte: 256 would be stored as
// 0.
std::vector<std::uint8_t> HoldValues::Categorise(int packSize, int (*classify)(int, int, int, int, int)) {
  std::vector<std::uint8_t> categories;
  categories.reserve(static_cast<size_t>(Colex::Binomial(packSize, 5)));
  SubsetSums::ForEachHand(packSize, [&](const int* c) {
    categories.push_back(static_cast<std::uint8_t>(classify(c[0], c[1], c[2], c[3], c[4])));
  });
  return categories;
}

double HoldValues::HandValue(int c1, int c2, int c3, int c4, int c5) const {
  int c[5] = {c1, c2, c3, c4, c5};
  SortingNetwork::SortFive(c);
  return HandValueAt(Colex::SortedFive(c));
}

std::array<double, HoldValues::kPatterns> HoldValues::Holds(const std::array<int, 5>& dealt) const {
  return HoldWalk::Holds(dealt, packSize_, 5, "HoldValues",
                         [this](const int* sorted, int count) { return TotalHolding(sorted, count); });
}

double HoldValues::TotalHolding(const int* sorted, int count) const {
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
    case 5:
      return HandValueAt(Colex::SortedFive(sorted));
    default:
      return 0;  // no five-card hand holds six cards
  }
}

std::array<double, HoldValues::kPatterns> HoldValues::HoldsKnowing(const std::array<int, 5>& dealt, int known,
                                                                   bool drawnFirst) const {
  // A known card that is also in the dealt hand would be counted twice, both as required or out of
  // play and among the six cards taken from the pack below.
  if (known < 0 || known >= packSize_ || std::ranges::find(dealt, known) != dealt.end())
    throw std::logic_error("HoldValues: the known card is a card of the pack outside the dealt hand");
  Holds(dealt);  // checks the dealt hand
  // Each pattern by inclusion and exclusion: the hands holding the required cards (the held ones, and the known card
  // when it is drawn first) less those that also hold any card out of play (the discards, and the known card when
  // it is not drawn), at most 32 sets a pattern.
  std::array<double, kPatterns> ev{};
  for (int p = 0; p < kPatterns; ++p) {
    const int held = std::popcount(static_cast<unsigned>(p));
    // Handled apart because a known card drawn first would make six required cards and a draw of
    // -1.
    if (held == 5) {
      ev[static_cast<size_t>(p)] = HandValue(dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]);
      continue;
    }
    int required[6];
    int requiredCount = 0;
    int out[6];
    int outCount = 0;
    for (int i = 0; i < 5; ++i)
      (HoldPattern::Holds(p, i) ? required[requiredCount++] : out[outCount++]) = dealt[static_cast<size_t>(i)];
    (drawnFirst ? required[requiredCount++] : out[outCount++]) = known;
    double total = 0;
    // Nothing held and the known card not drawn puts six cards out of play, so there are 64
    // subsets; the one of all six is skipped, as no five-card hand holds it.
    for (int subset = 0; subset < (1 << outCount); ++subset) {
      const int size = requiredCount + std::popcount(static_cast<unsigned>(subset));
      if (size > 5) continue;
      int set[6];
      int n = 0;
      const auto insert = [&](int code) {  // kept ascending as it fills
        int at = n++;
        for (; at > 0 && set[at - 1] > code; --at) set[at] = set[at - 1];
        set[at] = code;
      };
      for (int r = 0; r < requiredCount; ++r) insert(required[r]);
      for (int o = 0; o < outCount; ++o)
        if (subset & (1 << o)) insert(out[o]);
      // An even number of unwanted cards adds and an odd number subtracts. With four cards held,
      // discard d and known card k out of play, the total is T(held) - T(held, d) - T(held, k),
      // where T is TotalHolding.
      total += (std::popcount(static_cast<unsigned>(subset)) % 2 == 0 ? 1 : -1) * TotalHolding(set, n);
    }
    const int drawn = 5 - requiredCount;
    // The five dealt cards and the known one are gone from the pack: four held cards and one draw
    // from 52 cards share the total among 46 hands, or 1 if the known card is that draw.
    ev[static_cast<size_t>(p)] = total / static_cast<double>(Colex::Binomial(packSize_ - 6, drawn));
  }
  return ev;
}

double HoldValues::FreshHolding(std::span<const int> held) const {
  const int count = static_cast<int>(held.size());
  // Tested before the sort, which has room for four cards only.
  if (count > 4) throw std::logic_error("HoldValues: a fresh pack's hold is at most four cards");
  // Four at most: an insertion sort.
  std::array<int, 4> sorted{};
  for (int i = 0; i < count; ++i) {
    int j = i;
    for (; j > 0 && sorted[static_cast<size_t>(j - 1)] > held[static_cast<size_t>(i)]; --j)
      sorted[static_cast<size_t>(j)] = sorted[static_cast<size_t>(j - 1)];
    sorted[static_cast<size_t>(j)] = held[static_cast<size_t>(i)];
  }
  // Sorting first puts equal codes side by side, so comparing neighbours finds every duplicate.
  // The range is checked before any code is used as an index.
  for (int s = 0; s < count; ++s)
    if (sorted[static_cast<size_t>(s)] < 0 || sorted[static_cast<size_t>(s)] >= packSize_ ||
        (s > 0 && sorted[static_cast<size_t>(s)] == sorted[static_cast<size_t>(s - 1)]))
      throw std::logic_error("HoldValues: a fresh pack's hold is different cards of the pack");
  // No card is out of play here, so one lookup is enough and nothing is subtracted. Four held
  // cards of 52 leave 48 draws; an empty hold gives the mean value of all hands.
  return TotalHolding(sorted.data(), count) / static_cast<double>(Colex::Binomial(packSize_ - count, 5 - count));
}

double HoldValues::Best(const std::array<int, 5>& dealt) const {
  return std::ranges::max(Holds(dealt));
}

}  // namespace Common::Stoplight

#pragma once
// HoldValues: what optimal play needs of one pack and one set of pays: the value of every five-card hand and, for
// every set of up to four cards, the total value of the hands of the pack that hold it. From these the 32 holds
// of any dealt hand are valued exactly with 32 lookups and some subtractions (the same inclusion-exclusion as the
// trainer's engine, Stoplight, on one total per set instead of one count per category), which is what lets the
// return of a paytable over all dealt hands take a fraction of a second.
//
// Values are in credits for the stake the pays are given for (five credits at maximum bet). Hands are ranked in
// colex order (Colex.h), so the category table is one byte per hand: 2.6 MB for a 52-card pack; the totals take
// another 2.4 MB.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "poker/trainer/engine/HoldPattern.h"

namespace Common::Stoplight {

class HoldValues {
 public:
  static constexpr int kPatterns = HoldPattern::kPatterns;

  // categories: the category of every five-card hand of the pack of codes 0 .. packSize - 1, by colex rank;
  // values: the value of each category. A category without a value is a programming error (std::logic_error).
  HoldValues(int packSize, std::vector<std::uint8_t> categories, std::vector<double> values);

  // The category of every five-card hand of the pack by a classifier (one of the trainer's, HandVal-shaped).
  static std::vector<std::uint8_t> Categorise(int packSize, int (*classify)(int, int, int, int, int));

  // The same hands with new values for their categories (one per category, as the constructor takes them): a
  // feature's worth by the drawn category without classifying the pack again.
  HoldValues Revalued(std::vector<double> values) const {
    return HoldValues(packSize_, categories_, std::move(values));
  }

  int packSize() const { return packSize_; }
  // The value of five different codes of the pack, in any order.
  double HandValue(int c1, int c2, int c3, int c4, int c5) const;
  // The value of the hand of this colex rank.
  double HandValueAt(int rank) const { return values_[categories_[static_cast<size_t>(rank)]]; }
  int CategoryAt(int rank) const { return categories_[static_cast<size_t>(rank)]; }

  // The expected value of each hold pattern of the dealt hand (five different codes of the pack in dealt order;
  // bit 2^(4 - i) holds card i); anything else is a programming error (std::logic_error).
  std::array<double, kPatterns> Holds(const std::array<int, 5>& dealt) const;
  // The best of them.
  double Best(const std::array<int, 5>& dealt) const;
  // The same when one more card of the pack is known (a peek at the top of the pack): with `drawnFirst` it is the
  // first card drawn and the others come from the rest; without, it is out of play and all are drawn from the
  // rest. Holding all five draws nothing, so that pattern's value is the dealt hand's either way.
  std::array<double, kPatterns> HoldsKnowing(const std::array<int, 5>& dealt, int known, bool drawnFirst) const;
  // The expected value of holding these different codes (up to four, any order) and drawing the rest from a full
  // pack less them: a hand given the cards of another and a fresh pack of its own. Anything else is a programming
  // error (std::logic_error).
  double FreshHolding(std::span<const int> held) const;

 private:
  // The total value of the hands of the pack that hold every card of the set (ascending, up to five cards).
  double TotalHolding(const int* sorted, int count) const;

  int packSize_;
  std::vector<std::uint8_t> categories_;
  std::vector<double> values_;
  double all_ = 0;
  std::vector<double> singles_;
  std::vector<double> pairs_;
  std::vector<double> triples_;
  std::vector<double> quads_;
};

}  // namespace Common::Stoplight

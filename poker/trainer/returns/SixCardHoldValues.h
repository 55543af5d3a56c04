#pragma once
// SixCardHoldValues: HoldValues for a game that deals one more card after the draw and pays the six final cards
// together (the sixth-card game: the best of the five-card readings and the six-card hand). Every final hand is the
// held cards, the drawn ones and the sixth, which comes from the pack the draw left: to the player six cards of
// which the held ones are known and the rest drawn from the 47 the deal left, in no order that matters. So the 32
// holds of a dealt hand are valued from the totals of the six-card hands that hold each set of up to five cards,
// by the same walk as the five-card values (HoldWalk).
//
// Layout: one category byte per six-card hand of the pack, indexed by the colex rank of its codes (sorted c0 < ..
// < c5, rank = C(c0,1) + .. + C(c5,6)): 20.4 MB for a 52-card pack; the totals for the sets of up to five cards
// take another 23 MB. Categorising is the cost (the caller's classifier on every six-card hand, spread over the
// processors); valuing the categories again (Revalued) takes a fraction of a second, and a dealt hand's holds
// 32 lookups and some subtractions.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "poker/trainer/engine/HoldPattern.h"

namespace Common::Stoplight {

class SixCardHoldValues {
 public:
  static constexpr int kPatterns = HoldPattern::kPatterns;

  // A classifier of six ascending codes to a category; one is made per worker thread, so each may keep state of
  // its own (an evaluator).
  using Classify = std::function<std::uint8_t(const int* six)>;
  using MakeClassifier = std::function<Classify()>;

  // The category of every six-card hand of the pack of codes 0 .. packSize - 1, by colex rank.
  static std::vector<std::uint8_t> Categorise(int packSize, const MakeClassifier& make);

  // categories: as Categorise gives them; values: the value of each category. A category without a value, or a
  // list that is not one byte per six-card hand, is a programming error (std::logic_error).
  SixCardHoldValues(int packSize, std::vector<std::uint8_t> categories, std::vector<double> values);
  // The same hands with new values for their categories.
  SixCardHoldValues Revalued(std::vector<double> values) const;

  int packSize() const { return packSize_; }
  // The value of six different codes of the pack, in ascending order.
  double HandValue(const int* sixAscending) const;
  // The expected value of each hold pattern of the dealt hand (five different codes of the pack in dealt order;
  // bit 2^(4 - i) holds card i); anything else is a programming error (std::logic_error).
  std::array<double, kPatterns> Holds(const std::array<int, 5>& dealt) const;

  // The colex rank of six ascending codes.
  static std::int64_t Rank(const int* sixAscending);
  static std::int64_t HandCount(int packSize);

 private:
  double TotalHolding(const int* sorted, int count) const;

  int packSize_;
  std::vector<std::uint8_t> categories_;
  std::vector<double> values_;
  double all_ = 0;
  std::vector<double> singles_;
  std::vector<double> pairs_;
  std::vector<double> triples_;
  std::vector<double> quads_;
  std::vector<double> fives_;
};

}  // namespace Common::Stoplight

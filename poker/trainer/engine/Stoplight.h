#pragma once
// Stoplight: the exact expected-value engine of the strategy trainer. For one dealt five-card hand and one
// paytable family it counts, for each of the 32 ways to hold cards, every possible draw from the rest of the pack
// by the category the final hand falls into, weighs the counts by the family's value of each category and grades
// the holds: 1 best, 2 second-best value, 3 other.
//
// Hold pattern: an index 0..31; dealt card i (dealt order) is held when the bit 2^(4 - i) is set, so card 0 = 16
// ... card 4 = 1; 31 holds all five, 0 draws five.
// Cards are evaluation codes: rank index (0 two .. 12 ace) + 0 spades, 13 clubs, 26 hearts, 39 diamonds; 52 is
// the joker, a card of the pack only in the joker family.
// Values are credits returned for a five-credit bet, the unit of payScale.
//
// A family is a subclass: its classifier (HandVal over five codes in any order, numCats categories, and the count
// tables derived from it, see CountTables) and its table class on top of that (payScale). The base is the
// family-independent algorithm.
//
// Calling order: construct (or ResetValues on a reused object), then holdArray once per dealt hand. holdArray
// always starts from the full pack, so an object reused without ResetValues still grades correctly.
// An analysis allocates nothing; the count tables of a classifier are built on its first use.
#include <array>
#include <span>

#include "poker/trainer/engine/HoldPattern.h"

namespace Common::Stoplight {

class CountTables;

class Stoplight {
 public:
  static constexpr int kPatterns = HoldPattern::kPatterns;
  static constexpr int kMaxCategories = 18;
  static constexpr int kMaxPackSize = 53;
  static constexpr int kHandSize = 5;

  virtual ~Stoplight() = default;
  Stoplight(const Stoplight&) = delete;
  Stoplight& operator=(const Stoplight&) = delete;

  // Analyses the dealt hand (five codes in dealt order) and returns the grade of every pattern. The array is the
  // object's own and changes with the next analysis. Afterwards EV, sum, cell, hand, deck and lastEV hold this
  // analysis and the dealt codes are gone from deck. A hand that is not five different cards of the family's
  // pack is refused: it is logged as an error, every grade is 0, lastEV is 0 and analysed() is false.
  const std::array<int, kPatterns>& holdArray(int a, int b, int c, int d, int e);

  // Whether the last holdArray graded its hand.
  bool analysed() const { return analysed_; }
  // The best expected value of the last analysis (0 before the first).
  double lastEV() const { return lastEV_; }
  const std::array<double, kPatterns>& EV() const { return EV_; }
  // The number of equally likely draws of each pattern.
  const std::array<double, kPatterns>& sum() const { return sum_; }
  const std::array<int, kPatterns>& cellHold() const { return cellHold_; }
  const std::array<int, kHandSize>& hand() const { return hand_; }
  // For one pattern, how many of its draws end in each category (numCats entries); empty before an analysis.
  std::span<const double> cell(int pattern) const;

  // Whether the code is a card of this family's pack.
  bool InPack(int code) const { return code >= 0 && code < packSize_; }

  // The family's parts, in the order of the virtual slots.
  // The codes that can still be drawn, ascending.
  virtual std::span<const int> deck() const;
  // For each category, the five-card hands of the full pack in it.
  virtual std::span<const double> localCell0() const;
  // The value of each category in credits for a five-credit bet.
  virtual std::span<const double> payScale() const = 0;
  virtual int numCats() const;
  // For each category, the hands of the full pack that hold one given card of the rank row (0 two .. 12 ace,
  // 13 the joker where the pack has one); empty for a row the pack does not have.
  virtual std::span<const double> draw4Counts(int rankRow) const;
  // The category of five codes in any order. The base answers 0; every family overrides it.
  virtual int HandVal(int c1, int c2, int c3, int c4, int c5) const;
  // Back to the state of a fresh object: zeroed results, full pack.
  virtual void ResetValues();

  // The draw4Counts row of a code: its rank index, 13 for the joker.
  static constexpr int RankRow(int code) { return code == 52 ? 13 : code % 13; }

 protected:
  Stoplight(int packSize, int numCats);
  // The classifier's count tables (built once per classifier, shared by all its objects).
  virtual const CountTables& countTables() const = 0;
  // Adds to row[category] every hand of `hand` with the card at `position` replaced by one of `drawn`: the draws
  // of a four-card hold, the one step that classifies hand by hand (about 235 hands an analysis). The base asks
  // HandVal for each; ClassifierBase calls its static Classify, which saves a virtual call per hand and lets the
  // compiler see the four held cards.
  virtual void CountOneCardDraws(const std::array<int, kHandSize>& hand, int position, std::span<const int> drawn,
                                 double* row) const;

 private:
  // Every result zeroed and the full pack back; the dealt hand stays.
  void ClearResults();
  bool IsFiveCardsOfThePack() const;
  void cell32();
  void draw1();
  void draw2();
  void draw3();
  void draw4();
  double getEV();
  // Fills a pattern's row from a count table (the hands of the full pack that hold the pattern's cards) and takes
  // from it the draws of every pattern that holds more of the dealt cards, which must be final by then: a hand of
  // the full pack that holds the pattern's cards holds exactly one set of the other dealt cards with them.
  template <class Count>
  void RowFromTable(int pattern, std::span<const Count> counts, int categories);
  void FullPack();

  std::array<double, kPatterns> EV_{};
  std::array<double, kPatterns> sum_{};
  std::array<int, kPatterns> cellHold_{};
  std::array<int, kHandSize> hand_{};
  std::array<std::array<double, kMaxCategories>, kPatterns> cell_{};
  double lastEV_ = 0;
  bool analysed_ = false;
  int packSize_;
  int numCats_;
  std::array<int, kMaxPackSize> deck_{};
  int deckSize_ = 0;
};

}  // namespace Common::Stoplight

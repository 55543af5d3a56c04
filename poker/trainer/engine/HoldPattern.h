#pragma once
// HoldPattern: the 32 hold patterns of a dealt hand, and the helpers that the trainer's engine (Stoplight) and the
// returns (HoldValues) both walk them with, as Colex shares the binomials.
//
// Layout: bit 2^(4 - i) holds the card at position i, so the leftmost card is bit 16 and pattern 31 holds all.
// A pattern's "larger" patterns hold all of its cards and more; each has a larger index than the pattern itself,
// which is what lets both walk the patterns from 31 down and find the larger ones already done.
#include <stdexcept>
#include <string>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

class HoldPattern {
 public:
  static constexpr int kPatterns = 32;

  static constexpr int Bit(int position) { return 16 >> position; }
  static constexpr bool Holds(int pattern, int position) { return (pattern & Bit(position)) != 0; }

  // Calls visit(larger) for every larger pattern, in rising order.
  template <class Visit>
  static constexpr void ForEachLarger(int pattern, Visit&& visit) {
    for (int larger = (pattern + 1) | pattern; larger < kPatterns; larger = (larger + 1) | pattern) visit(larger);
  }

  // The pack size, checked before any table is sized by it: from `minimum` cards up to Colex::kMaxCode. Anything
  // else is a programming error of the caller `who` (std::logic_error).
  static int CheckedPackSize(int packSize, int minimum, const char* who) {
    if (packSize < minimum || packSize > Colex::kMaxCode)
      throw std::logic_error(std::string(who) + ": pack size out of range");
    return packSize;
  }
};

}  // namespace Common::Stoplight

#pragma once
// CompositeCodes: the five evaluation codes that take two tests of the evaluator, the second with no card counted
// wild (the joker still counts as wild on five cards):
//   31 four of a kind natural   = code 13 without wild cards
//   32 five of a kind, 1 deuce  = code 20 with the wild cards, and code 13 without
//   91 five aces, 1 deuce       = code 20 with the wild cards, and code 4 without
//   92 five 3s..5s, 1 deuce     = code 20 with the wild cards, and code 94 without
//   93 five 6s..Ks, 1 deuce     = code 20 with the wild cards, and code 95 without
// The evaluator itself answers false for them; every caller that classifies by code (the evaluation manager, the
// category tables) goes through Evaluate here, so that one place knows the pairs.
#include <array>
#include <span>

#include "poker/core/cards/PCatPollandy.h"

namespace Poker {

class CompositeCodes {
 public:
  // The wild list that makes no card wild.
  static constexpr std::array<int, 1> NullWildcards{-1};

  static bool IsComposite(int code);
  // Whether the hand qualifies for the code, composite or not. Allocates nothing.
  static bool Evaluate(PCatPollandy& eval, std::span<const int> cards, std::span<const int> wilds, int code);
};

}  // namespace Poker

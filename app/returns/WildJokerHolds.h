#pragma once
// WildJokerHolds: the best hold of a dealt hand whose jokers the family's own pack has no place for (a feature's
// face-down jokers on a Jacks or Better table, a second joker on a Joker Poker table). The strategy tables refuse
// such a hand (a joker outside their pack, or two identical codes), so the hold is valued from the family's exact
// values instead: each such joker is wild, the final hand worth the best hand of the pack it can stand for, and
// every hold keeps the jokers (a wild card is never worth less than the card that would replace it).
//
// Why one table per joker count: the value of a final hand with e wild jokers depends only on its 5 - e cards of
// the pack, so it is a table over the colex ranks of those sets (Colex.h), each entry the most any five-card hand
// holding that set is worth; one pass over the pack's hands fills all three (a fraction of a second a family).
// Then a hold's value is the mean of table lookups over its draws: at most C(52, 4) = 270,725 for one joker.
#include <array>
#include <optional>
#include <vector>

#include "poker/trainer/returns/HoldValues.h"

namespace GameReturns {

class WildJokerHolds {
 public:
  explicit WildJokerHolds(const Common::Stoplight::HoldValues& values);

  // The number of the dealt hand's jokers that are wild beyond the pack (every joker on a 52-card pack, all but
  // one on a pack that has its own joker); 0 when the family values the hand as it is.
  int WildJokers(const std::array<int, 5>& dealt) const;
  const Common::Stoplight::HoldValues& values() const { return values_; }
  // The value of each hold pattern of the dealt hand (bit 2^(4 - i) holds card i), or nothing when the hand has
  // no wild joker or other codes repeat. A hold that throws a wild joker away is valued at 0: never the best.
  std::optional<std::array<double, Common::Stoplight::HoldValues::kPatterns>> Holds(const std::array<int, 5>& dealt);

 private:
  void Build();
  // The total of best_[wild] over the (5 - wild)-sets of the pack that hold these `count` codes.
  double Total(int wild, const std::array<int, 5>& set, int count) const;

  const Common::Stoplight::HoldValues& values_;
  // best_[e]: by colex rank of a (5 - e)-set of the pack, the most a hand holding it is worth (e = 1 .. 4).
  std::array<std::vector<double>, 5> best_;
  // totals_[e][k]: by colex rank of a k-set (k < 5 - e), the total of best_[e] over the sets holding it.
  std::array<std::array<std::vector<double>, 5>, 5> totals_;
};

}  // namespace GameReturns

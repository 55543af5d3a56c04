#pragma once
// WildJokerHolds: the best hold of a dealt hand whose jokers the family's own pack has no place for (a feature's
// face-down jokers on a Jacks or Better table, a second joker on a Joker Poker table, a feature's jokers shuffled
// into the pack). The strategy tables refuse such a hand (a joker outside their pack, or two identical codes), so
// the hold is valued from the family's exact values instead, each such joker wild.
//
// Two ways to pay a final hand that holds jokers. By default it is worth the best hand of the pack the jokers can
// stand for, and every hold keeps the jokers (a wild card is never worth less than the card that would replace it);
// Tirwell's jokers turn into the cards of the best hand the game's evaluator finds, which its pays make the same.
// Given the game's own pay of such a hand (a five of a kind the pack has no cards for, a wild royal paid apart),
// every hold is valued, one that throws jokers too, and the draw may bring the jokers the pack still holds.
//
// Why tables by joker count: the value of a final hand with e wild jokers depends only on its 5 - e cards of the
// pack, so it is a table over the colex ranks of those sets (Colex.h); the totals of each table over the sets that
// hold a smaller set make a hold's value a few lookups (inclusion-exclusion over the cards it throws), whatever the
// number of draws (C(52, 4) = 270,725 for one joker).
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "poker/trainer/returns/HoldValues.h"

namespace GameReturns {

class WildJokerHolds {
 public:
  explicit WildJokerHolds(const Common::Stoplight::HoldValues& values);
  // A final hand's pay in the values' credits, for five codes of which one or more are jokers (Card::JokerCode).
  // Every such hand is paid here, at once (a few seconds), so `pay` may rest on a scene that goes after.
  using JokerPay = std::function<double(const std::array<int, 5>& codes)>;
  WildJokerHolds(const Common::Stoplight::HoldValues& values, JokerPay pay);

  // The number of the dealt hand's jokers that are wild beyond the pack (every joker on a 52-card pack, all but
  // one on a pack that has its own joker); 0 when the family values the hand as it is.
  int WildJokers(const std::array<int, 5>& dealt) const;
  const Common::Stoplight::HoldValues& values() const { return values_; }
  // The value of each hold pattern of the dealt hand (bit 2^(4 - i) holds card i), the draw coming from the pack's
  // cards the deal left and `jokersInPack` jokers; nothing when no joker is dealt or left to draw, or other codes
  // repeat. Paid the default way, a hold that throws a wild joker is valued at 0: never the best.
  std::optional<std::array<double, Common::Stoplight::HoldValues::kPatterns>> Holds(const std::array<int, 5>& dealt,
                                                                                     int jokersInPack = 0);

 private:
  void Build();
  // The total of the e-joker table over the (5 - e)-sets of the pack that hold these `count` codes.
  double Total(int wild, const std::array<int, 5>& set, int count) const;

  const Common::Stoplight::HoldValues& values_;
  JokerPay pay_;
  bool built_ = false;
  // best_[e]: by colex rank of a (5 - e)-set of the pack, what a final hand of it and e jokers is worth (e = 1 .. 4;
  // e = 0 is the values' own hands).
  std::array<std::vector<double>, 5> best_;
  // totals_[e][k]: by colex rank of a k-set (k < 5 - e), the total of best_[e] over the sets holding it.
  std::array<std::array<std::vector<double>, 5>, 5> totals_;
};

}  // namespace GameReturns

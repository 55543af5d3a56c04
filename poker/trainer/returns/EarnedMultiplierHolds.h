#pragma once
// EarnedMultiplierHolds: the holds of a game whose hand (or pay line) earns, by its final category, a multiplier for
// the same place in the next game, and their exact return. A player whose holds do not follow the multipliers
// already earned holds each deal alike whatever they are, so a place's multiplier and its pay are independent and
// it returns the mean pay of its holds times the mean multiplier they earn. The holds that make that product
// largest value each hold at
//
//   (mean multiplier) x (its pays) + (mean pay) x (the multipliers its results earn),
//
// the two means those of the holds themselves: found by holding so, measuring both means and holding again until
// the holds stay (a handful of rounds from the pays' own best holds; where a few all but equal holds go round in a
// cycle, the best round). Holding by the pays alone, as the five-coin strategy does, earns less: the multipliers
// make a four-flush or an open straight worth more than a low pair.
#include <array>
#include <optional>
#include <utility>

#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace Common::Stoplight {

class EarnedMultiplierHolds {
 public:
  // pays: each hand's pay; earned: the multiplier its category earns, less one (a category that earns none is 0).
  // Both of the same pack (else std::logic_error). The dealt hands' classes come from `returns`.
  EarnedMultiplierHolds(HoldValues pays, HoldValues earned, OptimalReturn& returns);

  // The pattern of the dealt hand (five codes in dealt order) held: the first of equal values.
  int Hold(const std::array<int, 5>& dealt) const;

  double meanPay() const { return meanPay_; }                // the pays' own units, before the multiplier
  double meanMultiplier() const { return meanMultiplier_; }  // what a place's result earns, 1 for none
  // How many times the holds were chosen: until they stayed, or at most 12.
  int rounds() const { return rounds_; }

 private:
  HoldValues pays_;
  HoldValues earned_;
  std::pair<double, double> weights_ = {1, 0};  // of its pays and of what it earns: what the holds are chosen by
  double meanPay_ = 0;
  double meanMultiplier_ = 1;
  int rounds_ = 0;
};

}  // namespace Common::Stoplight

#pragma once
// EarnedMultiplierHolds: the holds of a game whose hand (or pay line) earns, by its final category, a multiplier for
// the same place in later games, and their exact return. A hold is chosen from the dealt cards alone: by what it
// pays and what its results earn for later games, never by the multipliers already earned (those the game shows,
// which this game's places pay by). So each deal is held alike whatever they are, a place's multiplier and its pay
// are independent, and it returns the mean pay of its holds times the mean multiplier they earn. A player who also
// follows the multipliers shown does a little better (about 0.03 points in the reel multiplier game), so the figure
// is a fair one for good play.
//
// Plainly (one feature): each category earns a multiplier for the next game, and the mean multiplier is 1 plus the
// mean of what the holds' results earn beyond 1. Generally (a streak game): the results start features (a list of
// multipliers for the coming games, ...) by category, each feature's chance a game is the mean of its category
// values under the holds, and the mean multiplier is a function of those chances that rises with each. The holds
// that make the product largest value each hold at
//
//   (mean multiplier) x (its pays) + (mean pay) x sum over features of (what a chance more adds to the mean
//   multiplier) x (the feature's chance after the hold),
//
// the means those of the holds themselves: found by holding so, measuring them and holding again until the holds
// stay (a handful of rounds from the pays' own best holds; where a few all but equal holds go round in a cycle, the
// best round). Holding by the pays alone, as the five-coin strategy does, earns less: the multipliers make a
// four-flush or an open straight worth more than a low pair.
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace Common::Stoplight {

class EarnedMultiplierHolds {
 public:
  // The mean multiplier a place plays at when each game its result starts feature k with chances[k].
  using MeanMultiplier = std::function<double(const std::vector<double>& chances)>;

  // pays: each hand's pay; earned: the multiplier its category earns for the next game, less one (a category that
  // earns none is 0). Both of the same pack (else std::logic_error). The dealt hands' classes come from `returns`.
  EarnedMultiplierHolds(HoldValues pays, HoldValues earned, OptimalReturn& returns);
  // starts: per feature, each hand's chance of starting it (its category's 0 or 1), all of the pays' pack; mean: as
  // above, rising with every chance (a feature that lowers it is a std::logic_error).
  EarnedMultiplierHolds(HoldValues pays, std::vector<HoldValues> starts, MeanMultiplier mean, OptimalReturn& returns);

  // The pattern of the dealt hand (five codes in dealt order) held: the first of equal values.
  int Hold(const std::array<int, 5>& dealt) const;

  double meanPay() const { return meanPay_; }                // the pays' own units, before the multiplier
  double meanMultiplier() const { return meanMultiplier_; }  // what a place plays at, 1 for none
  // How many times the holds were chosen: until they stayed, or at most 12.
  int rounds() const { return rounds_; }

 private:
  void Choose(OptimalReturn& returns);

  HoldValues pays_;
  std::vector<HoldValues> earned_;
  MeanMultiplier mean_;  // empty: the plain one, 1 + the mean earned
  // Of its pays and of each feature: what the holds are chosen by.
  std::vector<double> weights_;
  double meanPay_ = 0;
  double meanMultiplier_ = 1;
  int rounds_ = 0;
};

}  // namespace Common::Stoplight

#pragma once
// OptimalReturn: the exact return of optimal play: for every dealt hand the value of its best hold, averaged over
// all dealt hands of the pack, as a fraction of the stake (1.0 returns the stake). The dealt hands are taken one
// suit class at a time (DealtHandClasses under the largest suit group the values keep). The object keeps the
// classes it has built, so that working through many paytables builds each kind once.
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/HoldValues.h"

namespace Common::Stoplight {

class OptimalReturn {
 public:
  // stake: the credits the values are paid for (five at maximum bet).
  double Of(const HoldValues& values, double stake);
  // The mean over every dealt hand of what each of `others` makes of the hold that `play` values best (the first
  // of equal bests): what a feature paid by the drawn category (a multiplier for the next game, a streak) brings a
  // player who holds for the pays alone. All value hands of the same pack.
  std::vector<double> OfBestHold(const HoldValues& play, std::span<const HoldValues> others);

  // The classes of the pack under the group, built on first use. Groups of the same permutations share one set,
  // wherever their spans live.
  const DealtHandClasses& ClassesFor(int packSize, std::span<const SuitSymmetry::SuitMap> group);

 private:
  using Key = std::pair<int, std::vector<SuitSymmetry::SuitMap>>;
  std::map<Key, std::unique_ptr<DealtHandClasses>> classes_;
};

}  // namespace Common::Stoplight

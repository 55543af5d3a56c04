#include "poker/trainer/returns/EarnedMultiplierHolds.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

namespace {

using Holds = std::array<double, HoldValues::kPatterns>;

int Best(const Holds& pays, const Holds& earned, double multiplier, double pay) {
  int best = 0;
  double bestValue = 0;
  for (int p = 0; p < HoldValues::kPatterns; ++p) {
    const double value = multiplier * pays[static_cast<size_t>(p)] + pay * earned[static_cast<size_t>(p)];
    if (p == 0 || value > bestValue) best = p, bestValue = value;
  }
  return best;
}

}  // namespace

int EarnedMultiplierHolds::Hold(const std::array<int, 5>& dealt) const {
  return Best(pays_.Holds(dealt), earned_.Holds(dealt), weights_.first, weights_.second);
}

EarnedMultiplierHolds::EarnedMultiplierHolds(HoldValues pays, HoldValues earned, OptimalReturn& returns)
    : pays_(std::move(pays)), earned_(std::move(earned)) {
  if (pays_.packSize() != earned_.packSize())
    throw std::logic_error("EarnedMultiplierHolds: the pays and the multipliers are of one pack");
  // The classes both values keep: the smaller of their groups (each group the trainer knows holds the next).
  auto group = SuitSymmetry::LargestGroupKeeping(pays_);
  if (const auto kept = SuitSymmetry::LargestGroupKeeping(earned_); kept.size() < group.size()) group = kept;
  const auto& classes = returns.ClassesFor(pays_.packSize(), group).classes();
  const long double deals = static_cast<long double>(Colex::Binomial(pays_.packSize(), 5));
  // From the pays' own best holds (a multiplier of 1 and no weight on what is earned). A few hands whose holds are
  // all but equal can make the holds go round in a cycle instead of staying: then the best of the rounds is kept.
  // Either way the weights kept are the ones the kept holds were chosen by, so Hold gives those holds.
  std::vector<int> chosen(classes.size(), -1);
  std::pair<double, double> weights = {1, 0};
  double best = -1;
  constexpr int kRounds = 12;
  for (bool changed = true; changed && rounds_ < kRounds; ++rounds_) {
    changed = false;
    long double pay = 0, earnedSum = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
      const Holds pays = pays_.Holds(classes[i].hand), earned = earned_.Holds(classes[i].hand);
      const int hold = Best(pays, earned, weights.first, weights.second);
      changed = changed || hold != chosen[i];
      chosen[i] = hold;
      pay += static_cast<long double>(classes[i].weight) * pays[static_cast<size_t>(hold)];
      earnedSum += static_cast<long double>(classes[i].weight) * earned[static_cast<size_t>(hold)];
    }
    const double meanPay = static_cast<double>(pay / deals);
    const double meanMultiplier = static_cast<double>(1 + earnedSum / deals);
    if (meanPay * meanMultiplier > best) {
      best = meanPay * meanMultiplier;
      weights_ = weights;
      meanPay_ = meanPay;
      meanMultiplier_ = meanMultiplier;
    }
    weights = {meanMultiplier, meanPay};
  }
}

}  // namespace Common::Stoplight

#include "poker/trainer/returns/EarnedMultiplierHolds.h"

#include <stdexcept>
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
  return Best(pays_.Holds(dealt), earned_.Holds(dealt), meanMultiplier_, meanPay_);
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
  // From the pays' own best holds (a multiplier of 1 and no weight on what is earned).
  std::vector<int> chosen(classes.size(), -1);
  constexpr int kRounds = 50;
  for (bool changed = true; changed;) {
    if (++rounds_ > kRounds) throw std::logic_error("EarnedMultiplierHolds: the holds never settled");
    changed = false;
    long double pay = 0, earnedSum = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
      const Holds pays = pays_.Holds(classes[i].hand), earned = earned_.Holds(classes[i].hand);
      const int hold = Best(pays, earned, meanMultiplier_, meanPay_);
      changed = changed || hold != chosen[i];
      chosen[i] = hold;
      pay += static_cast<long double>(classes[i].weight) * pays[static_cast<size_t>(hold)];
      earnedSum += static_cast<long double>(classes[i].weight) * earned[static_cast<size_t>(hold)];
    }
    meanPay_ = static_cast<double>(pay / deals);
    meanMultiplier_ = static_cast<double>(1 + earnedSum / deals);
  }
}

}  // namespace Common::Stoplight

#include "poker/trainer/returns/EarnedMultiplierHolds.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

namespace {

using Holds = std::array<double, HoldValues::kPatterns>;

// The value of a hold whose pay and features are values[0], values[1], ...: weights[0] x values[0] + ...
template <class Values>
double Weighed(const std::vector<double>& weights, Values&& values) {
  double value = 0;
  for (size_t v = 0; v < weights.size(); ++v) value = v == 0 ? weights[0] * values(0) : value + weights[v] * values(v);
  return value;
}

// The first of the 32 holds of the highest value.
int Best(const std::vector<Holds>& holds, const std::vector<double>& weights) {
  int best = 0;
  double bestValue = 0;
  for (int p = 0; p < HoldValues::kPatterns; ++p) {
    const double value = Weighed(weights, [&](size_t v) { return holds[v][static_cast<size_t>(p)]; });
    if (p == 0 || value > bestValue) best = p, bestValue = value;
  }
  return best;
}

// The holds of every dealt class that weights of 0 or more can choose, with their pay and features: a hold that pays
// no more and brings no more of any feature than an earlier one never beats it, so only the others are kept (a few
// of the 32). The holds are valued once; each round then only weighs what is kept.
class Candidates {
 public:
  explicit Candidates(size_t values) : stride_(values) {}

  void Add(const std::vector<Holds>& holds) {
    const size_t first = patterns_.size();
    for (int p = 0; p < HoldValues::kPatterns; ++p) {
      bool beaten = false;
      for (size_t k = first; k < patterns_.size() && !beaten; ++k) {
        beaten = true;
        for (size_t v = 0; v < stride_ && beaten; ++v) beaten = values_[k * stride_ + v] >= holds[v][static_cast<size_t>(p)];
      }
      if (beaten) continue;
      patterns_.push_back(static_cast<std::uint8_t>(p));
      for (size_t v = 0; v < stride_; ++v) values_.push_back(holds[v][static_cast<size_t>(p)]);
    }
    ends_.push_back(static_cast<std::uint32_t>(patterns_.size()));
  }

  // The kept hold of the class that Best chooses among all 32.
  size_t Best(size_t dealtClass, const std::vector<double>& weights) const {
    const size_t begin = dealtClass == 0 ? 0 : ends_[dealtClass - 1];
    size_t best = begin;
    double bestValue = 0;
    for (size_t k = begin; k < ends_[dealtClass]; ++k) {
      const double value = Weighed(weights, [&](size_t v) { return values_[k * stride_ + v]; });
      if (k == begin || value > bestValue) best = k, bestValue = value;
    }
    return best;
  }
  int Pattern(size_t kept) const { return patterns_[kept]; }
  double Value(size_t kept, size_t v) const { return values_[kept * stride_ + v]; }

 private:
  size_t stride_;
  std::vector<std::uint8_t> patterns_;
  std::vector<double> values_;       // stride_ per kept hold: its pay, then its features
  std::vector<std::uint32_t> ends_;  // past each class's last kept hold
};

}  // namespace

EarnedMultiplierHolds::EarnedMultiplierHolds(HoldValues pays, HoldValues earned, OptimalReturn& returns)
    : pays_(std::move(pays)) {
  earned_.push_back(std::move(earned));
  Choose(returns);
}

EarnedMultiplierHolds::EarnedMultiplierHolds(HoldValues pays, std::vector<HoldValues> starts, MeanMultiplier mean,
                                             OptimalReturn& returns)
    : pays_(std::move(pays)), earned_(std::move(starts)), mean_(std::move(mean)) {
  Choose(returns);
}

int EarnedMultiplierHolds::Hold(const std::array<int, 5>& dealt) const {
  std::vector<Holds> holds = {pays_.Holds(dealt)};
  for (const HoldValues& feature : earned_) holds.push_back(feature.Holds(dealt));
  return Best(holds, weights_);
}

void EarnedMultiplierHolds::Choose(OptimalReturn& returns) {
  // The classes every value keeps: the smallest of their groups (each group the trainer knows holds the next).
  auto group = SuitSymmetry::LargestGroupKeeping(pays_);
  for (const HoldValues& feature : earned_) {
    if (feature.packSize() != pays_.packSize())
      throw std::logic_error("EarnedMultiplierHolds: the pays and the multipliers are of one pack");
    if (const auto kept = SuitSymmetry::LargestGroupKeeping(feature); kept.size() < group.size()) group = kept;
  }
  const auto& classes = returns.ClassesFor(pays_.packSize(), group).classes();
  const long double deals = static_cast<long double>(Colex::Binomial(pays_.packSize(), 5));
  const size_t features = earned_.size();
  Candidates candidates(1 + features);
  std::vector<Holds> holds(1 + features);
  for (const auto& dealt : classes) {
    holds[0] = pays_.Holds(dealt.hand);
    for (size_t f = 0; f < features; ++f) holds[1 + f] = earned_[f].Holds(dealt.hand);
    candidates.Add(holds);
  }
  const auto meanMultiplier = [&](const std::vector<double>& chances) {
    return mean_ ? mean_(chances) : 1 + chances[0];
  };
  // From the pays' own best holds (a multiplier of 1 and no weight on any feature). A few hands whose holds are
  // all but equal can make the holds go round in a cycle instead of staying: then the best of the rounds is kept.
  // Either way the weights kept are the ones the kept holds were chosen by, so Hold gives those holds.
  std::vector<int> chosen(classes.size(), -1);
  std::vector<double> weights(1 + features, 0);
  weights[0] = 1;
  double best = -1;
  constexpr int kRounds = 12;
  for (bool changed = true; changed && rounds_ < kRounds; ++rounds_) {
    changed = false;
    std::vector<long double> sums(1 + features, 0);
    for (size_t i = 0; i < classes.size(); ++i) {
      const size_t kept = candidates.Best(i, weights);
      changed = changed || candidates.Pattern(kept) != chosen[i];
      chosen[i] = candidates.Pattern(kept);
      for (size_t v = 0; v <= features; ++v)
        sums[v] += static_cast<long double>(classes[i].weight) * candidates.Value(kept, v);
    }
    const double meanPay = static_cast<double>(sums[0] / deals);
    std::vector<double> chances;
    for (size_t f = 0; f < features; ++f) chances.push_back(static_cast<double>(sums[1 + f] / deals));
    const double multiplier = meanMultiplier(chances);
    if (meanPay * multiplier > best) {
      best = meanPay * multiplier;
      weights_ = weights;
      meanPay_ = meanPay;
      meanMultiplier_ = multiplier;
    }
    weights[0] = multiplier;
    for (size_t f = 0; f < features; ++f) {
      double rise = 1;  // the plain multiplier rises one for one with what is earned
      if (mean_) {
        constexpr double kStep = 1e-6;
        std::vector<double> more = chances;
        more[f] += kStep;
        rise = (mean_(more) - multiplier) / kStep;
      }
      if (rise < 0) throw std::logic_error("EarnedMultiplierHolds: a feature that lowers the mean multiplier");
      weights[1 + f] = meanPay * rise;
    }
  }
}

}  // namespace Common::Stoplight

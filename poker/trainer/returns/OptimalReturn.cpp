/*
 * Averages the value of a hold over all dealt hands by visiting one hand per suit class and
 * weighting it. Both averages first pick a suit group that the values keep, then get the classes
 * from ClassesFor, which stores them in the object for later calls.
 */
#include "poker/trainer/returns/OptimalReturn.h"

#include <algorithm>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

const DealtHandClasses& OptimalReturn::ClassesFor(int packSize, std::span<const SuitSymmetry::SuitMap> group) {
  // A new key starts with a null pointer, which the next line fills. The returned reference lasts
  // as long as this object.
  auto& classes = classes_[Key(packSize, {group.begin(), group.end()})];
  if (!classes) classes = std::make_unique<DealtHandClasses>(packSize, group);
  return *classes;
}

double OptimalReturn::Of(const HoldValues& values, double stake) {
  const DealtHandClasses& classes = ClassesFor(values.packSize(), SuitSymmetry::LargestGroupKeeping(values));
  long double total = 0;
  for (const auto& dealt : classes.classes()) total += static_cast<long double>(dealt.weight) * values.Best(dealt.hand);
  // Dividing by the number of five-card hands relies on the class weights adding up to it. A mean
  // of 4.9 credits at a stake of 5 gives 0.98; the stake must not be zero.
  return static_cast<double>(total / static_cast<long double>(Colex::Binomial(values.packSize(), 5)) / stake);
}

std::vector<double> OptimalReturn::OfBestHold(const HoldValues& play, std::span<const HoldValues> others) {
  // The classes every one of the values keeps: the smallest of their groups (each group the trainer knows holds
  // the next).
  std::span<const SuitSymmetry::SuitMap> group = SuitSymmetry::LargestGroupKeeping(play);
  // Under a larger group, a class could join hands that one of the others values differently, and
  // its one hand would not stand for the rest.
  for (const HoldValues& other : others) {
    const auto kept = SuitSymmetry::LargestGroupKeeping(other);
    if (kept.size() < group.size()) group = kept;
  }
  const DealtHandClasses& classes = ClassesFor(play.packSize(), group);
  std::vector<long double> totals(others.size(), 0);
  for (const auto& dealt : classes.classes()) {
    const auto holds = play.Holds(dealt.hand);
    const size_t best = static_cast<size_t>(std::ranges::max_element(holds) - holds.begin());
    // The pattern index refers to dealt positions, so both calls to Holds must get the same hand
    // in the same order.
    for (size_t i = 0; i < others.size(); ++i)
      totals[i] += static_cast<long double>(dealt.weight) * others[i].Holds(dealt.hand)[best];
  }
  std::vector<double> means;
  // These means stay in credits; unlike Of, no stake divides them.
  for (const long double total : totals)
    means.push_back(static_cast<double>(total / static_cast<long double>(Colex::Binomial(play.packSize(), 5))));
  return means;
}

}  // namespace Common::Stoplight

#include "poker/trainer/returns/OptimalReturn.h"

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

const DealtHandClasses& OptimalReturn::ClassesFor(int packSize, std::span<const SuitSymmetry::SuitMap> group) {
  auto& classes = classes_[Key(packSize, {group.begin(), group.end()})];
  if (!classes) classes = std::make_unique<DealtHandClasses>(packSize, group);
  return *classes;
}

double OptimalReturn::Of(const HoldValues& values, double stake) {
  const DealtHandClasses& classes = ClassesFor(values.packSize(), SuitSymmetry::LargestGroupKeeping(values));
  long double total = 0;
  for (const auto& dealt : classes.classes()) total += static_cast<long double>(dealt.weight) * values.Best(dealt.hand);
  return static_cast<double>(total / static_cast<long double>(Colex::Binomial(values.packSize(), 5)) / stake);
}

}  // namespace Common::Stoplight

#pragma once
// DealtHandClasses: the dealt hands of a pack up to a group of suit permutations: one hand of each class with the
// number of dealt hands it stands for. Every hand of a class has the same best hold value when the values keep
// the group (SuitSymmetry), so a return needs one analysis per class: 134,459 for any suits of a 52-card pack.
#include <array>
#include <span>
#include <vector>

#include "poker/trainer/returns/SuitSymmetry.h"

namespace Common::Stoplight {

class DealtHandClasses {
 public:
  struct Class {
    std::array<int, 5> hand;  // ascending codes: the first hand of the class in colex order
    int weight;               // dealt hands in the class
  };

  DealtHandClasses(int packSize, std::span<const SuitSymmetry::SuitMap> group);

  int packSize() const { return packSize_; }
  std::span<const Class> classes() const { return classes_; }

 private:
  int packSize_;
  std::vector<Class> classes_;
};

}  // namespace Common::Stoplight

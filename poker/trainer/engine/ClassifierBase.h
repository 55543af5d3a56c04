#pragma once
// ClassifierBase: what every classifier adds to the engine besides its ladder: HandVal by the classifier's static
// Classify (which the count tables and the return computation call without an object), the count tables built
// from it on first use, and its pack. Self is the classifier class (Self::Classify(c1, ..., c5) -> category).
#include "poker/trainer/engine/CountTables.h"
#include "poker/trainer/engine/Stoplight.h"

namespace Common::Stoplight {

template <class Self, int NumCats, int PackSize>
class ClassifierBase : public Stoplight {
 public:
  static constexpr int kNumCats = NumCats;

  int HandVal(int c1, int c2, int c3, int c4, int c5) const override { return Self::Classify(c1, c2, c3, c4, c5); }

  static const CountTables& Tables() {
    static const CountTables tables(&Self::Classify, NumCats, PackSize);
    return tables;
  }

 protected:
  ClassifierBase() : Stoplight(PackSize, NumCats) {}
  const CountTables& countTables() const override { return Tables(); }
};

}  // namespace Common::Stoplight

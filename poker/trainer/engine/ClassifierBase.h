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
  void CountOneCardDraws(const std::array<int, kHandSize>& hand, int position, std::span<const int> drawn,
                         double* row) const override {
    std::array<int, kHandSize> cards = hand;
    for (const int code : drawn) {
      cards[static_cast<size_t>(position)] = code;
      ++row[Self::Classify(cards[0], cards[1], cards[2], cards[3], cards[4])];
    }
  }
};

}  // namespace Common::Stoplight

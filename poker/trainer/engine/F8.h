#pragma once
// F8: the joker family's classifier, over the 53-card pack (code 52 is the joker). The joker completes the best
// hand it can; without it the natural ladder applies with kings or better as the lowest pay and the royal without
// the joker on top.
//
//   0 nothing, 1 pair of kings or aces, 2 two pair, 3 three of a kind, 4 straight, 5 flush, 6 full house,
//   7 four of a kind, 8 straight flush, 9 royal with the joker, 10 five of a kind, 11 royal without the joker
#include "poker/trainer/engine/ClassifierBase.h"

namespace Common::Stoplight {

class F8 : public ClassifierBase<F8, 12, 53> {
 public:
  static constexpr int kJoker = 52;

  static int Classify(int c1, int c2, int c3, int c4, int c5);

 protected:
  // Without the joker among the held cards only the drawn joker needs the joker's ladder.
  void CountOneCardDraws(const std::array<int, kHandSize>& hand, int position, std::span<const int> drawn,
                         double* row) const override;

 private:
  // The four cards beside the joker.
  static int WithJoker(const int* others);
};

}  // namespace Common::Stoplight

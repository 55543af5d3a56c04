#pragma once
// HalvoryWheelHand: a hand of the HalvoryWheel game: the engine's evaluation, and the miss sound on every hand
// that holds nothing, at the deal as well as at the draw, right after its view is told it won nothing.
#include "poker/core/dealing/Hand.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelHand : public Hand {
 public:
  void ReceiveEvaluation(HandResultType result) override;
  void ShowNoWin() override;

 private:
  bool evaluating_ = false;
};

}  // namespace Poker::HalvoryWheel

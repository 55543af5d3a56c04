#pragma once
// SulvaneHandInterface: the progressive wheel game's hand view: a jackpot code (MINOR 0, MAJOR 1) reads
// " + Jackpot" after the hand's win once the wheel has gone; any credit amount reads as on the wheel-bonus view.
#include "poker/games/fendrix/FendrixHandInterface.h"

namespace Poker::Sulvane {

class SulvaneHandInterface : public Fendrix::FendrixHandInterface {
 public:
  void replaceSpinText(int32_t amount) override;
  using FendrixHandInterface::replaceSpinText;
};

}  // namespace Poker::Sulvane

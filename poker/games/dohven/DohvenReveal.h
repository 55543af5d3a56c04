#pragma once
// DohvenBonusCardAnimationController: the free game's reveal, which can also settle on the 20 a coming royal
// flush is given: it opens on the 20 picture, the passing digits stay the six plain ones, and the 20 shows once
// more as the digit starts to fly.
#include "poker/games/halvory/HalvoryReveal.h"

namespace Games::Poker::Dohven {

class DohvenBonusCardAnimationController : public Games::Poker::Halvory::HalvoryBonusCardAnimationController {
 public:
  static constexpr int32_t kTwentyFrame = 20;
  bool twentyMultiplierGiven = false;

  void ChooseMultiply(int m) override;

 protected:
  void Update() override;
};

}  // namespace Games::Poker::Dohven

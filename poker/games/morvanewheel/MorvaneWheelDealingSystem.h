#pragma once
// MorvaneWheelDealingSystem: the hundred-hand wheel game's dealer. A deal clears the row multipliers and hides
// their displays; every drawn hand, once evaluated, goes to the multiplier manager before the draw moves on; any
// change of the bet hides the row displays; and every bet hand but the last sounds its category's clip.
#include "poker/core/dealing/DealingSystem.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelDealingSystem : public ::Poker::DealingSystem {
 public:
  void BeginDealing() override;
  void OnEnableComplete() override { Listen(true); }
  void OnDisableComplete() override { Listen(false); }
  void PlayWinSound(int hand, ::Poker::HandResultType result) override;

 protected:
  void HandDrawnAndEvaluated(int hand) override;

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::MorvaneWheel

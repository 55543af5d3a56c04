#pragma once
// TirwellDealingSystemInterface: the joker game's bet preview: the engine's, with the total bet shown as
// "<base> + <bonus> Bonus" when the total is shown apart and some hand has a bonus bet.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Poker::Tirwell {

class TirwellDealingSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void UpdateBetPreviews_Custom() override {
    suffixBonusOnBetLabel = true;
    StandardBetPreviews(true);
  }
};

}  // namespace Poker::Tirwell

#pragma once
// GastrelDealingSystemInterface: the peek game's dealing view. Its custom bet previews (used when the dealing
// system's CustomBetPreview is set) are the engine's with each hand's bet without bonus taken from the bet model
// (the hand's ordinary bet), and the separate total read as "<bets> + <bonus>" with nothing after it.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Poker::Gastrel {

class GastrelDealingSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void UpdateBetPreviews_Custom() override {
    suffixBonusOnBetLabel = false;
    StandardBetPreviews(true);
  }
};

}  // namespace Poker::Gastrel

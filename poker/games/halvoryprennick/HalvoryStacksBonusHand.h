#pragma once
// HalvoryStacksBonusHand: a bonus-hand slot. The dealer switches it on (its object shown, its view enabled) when
// the reveal awards it and off at the next deal; switched off it hears no evaluation and reads as no win, so it
// never adds to a total.
#include "poker/games/halvoryprennick/HalvoryStacksHand.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksBonusHand : public HalvoryStacksHand {
 public:
  bool IsEnabled = false;

  void EnableBonusHand();
  void DisableBonusHand();

 protected:
  void OnDisable() override;
};

}  // namespace Poker::HalvoryPrennick

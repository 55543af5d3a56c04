#pragma once
// HalvoryWheelFeatureListener: the free game's table listener (the glow over the felt and the centre prompt) for a
// bonus of several multiplier coins: the feature is bought with all MultiplyMax coins, not one.
#include "poker/games/halvory/HalvoryEventListener.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelFeatureListener : public Games::Poker::Halvory::HalvoryEventListener {
 public:
  void OnUpdateBetPreviews(float ignored) override;
  void ResetMultiplier(float ignored) override;
  void OnZeroDealWinnings(int ignored) override;

 private:
  static bool BonusBought();
};

}  // namespace Poker::HalvoryWheel

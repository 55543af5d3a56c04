#pragma once
// HalvoryStacksEventListener: the free game's multiplier plate, background and prompt on the stacks table. The
// stacks game buys its feature with the bonus bet rather than a multiplier coin, and its multiplier comes from the
// multiplier card, so the plate follows hand 0's multiplier (and the PAYS NOW column with it) and the background
// and prompt follow the bonus bet.
#include "poker/games/halvory/HalvoryEventListener.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksEventListener : public Games::Poker::Halvory::HalvoryEventListener {
 public:
  void OnUpdateBetPreviews(float ignored) override;
  void ResetMultiplier(float ignored) override;
  void OnZeroDealWinnings(int ignored) override;

 protected:
  void LateUpdate() override;

 private:
  static bool BonusBetPlayed();
  int shown_ = 1;
};

}  // namespace Poker::HalvoryPrennick

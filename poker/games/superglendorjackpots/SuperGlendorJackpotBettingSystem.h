#pragma once
// SuperGlendorJackpotBettingSystem: the bonus-coin bet of the jackpot game. At the full base bet Bet One adds the
// bonus coin to every hand with the bet-max sound and no credit test (the deal's own test still stands), and
// the next Bet One leaves hand 0 on one coin. Its ZeroBet clears the bets and the bonus coins without telling the
// bet-max listeners. A stored wheel win put back at start restores the full bet it was won at.
#include "poker/games/superglendor/SuperGlendorBettingSystem.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotBettingSystem : public SuperGlendor::SuperGlendorBettingSystem {
 public:
  void BetOneClicked() override;
  void ZeroBet() override;
  void BetAllHands() override;

  void SetBetMaxForSavedWheel();

 protected:
  void AddBonusOnPress() override;
};

}  // namespace Poker::SuperGlendorJackpots

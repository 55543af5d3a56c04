#pragma once
// SuperGastrelBetSystem: the super peek game's bets: the peek game's model with a plain click on every bet press,
// and a press after the full bet starting the bet over (Bet One to one credit on hand 0, Bet All Hands to one on
// every hand). At the maximum one Bet One press places the bonus on every hand that lacks it, provided the credits
// cover all of them, and asks once for the automatic deal.
#include "poker/games/gastrel/GastrelBettingSystem.h"

namespace Poker::SuperGastrel {

class SuperGastrelBetSystem : public Gastrel::GastrelBettingSystem {
 public:
  void BetOneClicked() override;
  void BetOne() override;
  void BetAllHands() override;

 protected:
  void PlayBetOnePressSound() override;
};

}  // namespace Poker::SuperGastrel

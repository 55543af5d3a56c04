#pragma once
// ViltaroBettingSystem: the split-card game's bet model, the six-card game's bet pair (PollandyBettingSystem) with
// the split-card game's three differences: the bonus is announced with ViltaroBonusEnabled (the splitting card
// follows it), Bet One plays only the button click, and the round's first Bet One press steps the previous
// round's bet with BetOne alone (a table left at the maximum goes back to one credit on hand 0).
// ViltaroBettingSystemInterface is the same three-button panel.
#include "poker/games/pollandy/PollandyBettingSystem.h"
#include "poker/games/pollandy/PollandyBettingSystemInterface.h"

namespace Poker::Viltaro {

class ViltaroBettingSystem : public Pollandy::PollandyBettingSystem {
 public:
  ViltaroBettingSystem() {
    playsBetUpSound = false;
    firstPressRule = FirstPressRule::StepLastBet;
  }

 protected:
  void AnnounceBonus(bool on) override;
};

class ViltaroBettingSystemInterface : public Pollandy::PollandyBettingSystemInterface {};

}  // namespace Poker::Viltaro

#pragma once
// TavernixHand: a hand of the ladder game. Its rung is the engine's hand multiplier (1 without one); its view shows
// the ladder. Enabling the hand starts its ladder again.
#include "poker/core/dealing/Hand.h"

namespace Poker::Tavernix {

class TavernixHandInterfaceBehaviour;

class TavernixHand : public Hand {
 public:
  bool multiplierActive = false;

  void SetBonusActive(bool active);
  void ResetHandMultipliers();
  void SetImageMultipliers(int multiplier);
  void SetNextMultiplier();
  void SetDefaultWin();
  // The dealt hand's prospective win, "m x w" from x2 up, then the engine's indicator handling.
  void UpdateHandIndicator(int multiplier);

 protected:
  void OnEnable() override;

 private:
  TavernixHandInterfaceBehaviour* View();
};

}  // namespace Poker::Tavernix

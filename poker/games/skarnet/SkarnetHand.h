#pragma once
// SkarnetHand: a hand of the random-jokers game. It forwards the jokers badge to its view, and a card click
// hides every hand's badge before the hold toggles.
#include "poker/core/dealing/Hand.h"

namespace Poker::Skarnet {

class SkarnetHandInterfaceBehaviour;

class SkarnetHand : public Hand {
 public:
  // The view when it is this game's; nullptr otherwise.
  SkarnetHandInterfaceBehaviour* Interface();

  void SetWildIndicators(int wilds);
  void HideWildsIndicator();
  void Click(int slot) override;
};

}  // namespace Poker::Skarnet

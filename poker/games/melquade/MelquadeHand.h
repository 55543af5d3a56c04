#pragma once
// MelquadeHand: a hand of the multiplier-offer game. Showing a card held on hand 0 on the other hands ends the
// awarded banner and the main sounds; a box tap shows hand 0's dealt win with the offer.
#include "poker/core/dealing/Hand.h"

namespace Poker::Melquade {

class MelquadeHand : public Hand {
 public:
  void ShowCard(int slot) override;
  // The dealt result's pay at the full bet, shown "m x pay" on the hand's win label when it pays anything. It is
  // a preview only: the pay is not stored as the hand's deal winnings, so the round never pays it twice.
  void UpdateHandIndicator(int multiplier);
};

}  // namespace Poker::Melquade

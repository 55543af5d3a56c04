#pragma once
// NoxabelHand: a hand of the face-card game. Every pay it reads (the prospective win on the deal, the final win
// on the draw) is at the hand's bet including its bonus, with the bonus stake override off, so a bonus level pays
// the custom rows at stake 6 or 10 and a bet of 1 to 5 the standard list. A dealt top award is left to the
// dealing system, which pays every bet hand.
#include "poker/core/dealing/Hand.h"

namespace Poker::Noxabel {

class NoxabelHand : public Hand {
 protected:
  int ProspectiveWin(HandResultType result) const override;
};

}  // namespace Poker::Noxabel

#pragma once
// ErivastNormalHand: a main hand of the royal hunt. It is the engine's hand except for one sound: hand 0 held
// whole and paying after the draw plays the game's all-held clip (the bonus rounds wait for it to end).
#include "poker/core/dealing/Hand.h"

namespace Poker::Erivast {

class ErivastNormalHand : public Hand {
 public:
  void ReceiveEvaluation(HandResultType result) override { Hand::ReceiveEvaluation(result); }
  void PlayAllHeldWinSound(HandResultType result) override;
};

}  // namespace Poker::Erivast

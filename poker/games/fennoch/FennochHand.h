#pragma once
// FennochHand: a hand of the animal-bank game. Every paying dealt result (a dealt royal too) sounds the deal win
// sound of hand 0, whichever hand it is; hand 0's dealt result reaches the bonus manager through the engine's
// AltDealEvaluationReceived, sent before the result is stored or shown. A dealt hand's prospective win is logged.
#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Fennoch {

class FennochBonusManager;

class FennochHand : public Hand {
 public:
  Engine::Ref<FennochBonusManager> bonusManager;  // set in the scene

  void PlayDealtWinSound(HandResultType result) override;

 protected:
  // The engine's; while dealing without pay on the deal the prospective win also goes to the log.
  int ProspectiveWin(HandResultType result) const override;
};

}  // namespace Poker::Fennoch

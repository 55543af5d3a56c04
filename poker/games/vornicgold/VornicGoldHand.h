#pragma once
// VornicGoldHand: a hand of the gold game. Its evaluation takes, at the full bet, the multiplier of the result's
// ladder (a joint category its owner's); a final hand is paid the paytable pay for its bet times that multiplier
// (with per-hand multipliers permitted), marks the ladder used and sends the multiplier flying from the ladder to
// its view; after the last hand to draw to the used ladders drop to rung 0. A dealt result takes the multiplier
// only to show it with the prospective pay; the ladders rise on it afterwards (DealEvaluationReceived). Every card
// of every hand clicks, also in turbo.
#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::VornicGold {

class VornicGoldNoSplitHandInterfaceBehaviour;

class VornicGoldHand : public Hand {
 public:
  // ---- set in the scene
  Engine::Ref<VornicGoldNoSplitHandInterfaceBehaviour> _interface;

  void ReceiveEvaluation(HandResultType result) override;
  void playDealCardSound(int slot, bool instant, bool draw) override;
  // Multiplier 1, no winnings, no result, the view's multiplied mark cleared.
  void Reset();

 private:
  VornicGoldNoSplitHandInterfaceBehaviour* GoldView();
  void PlayWinSounds(HandResultType result, bool dealing, bool drawing, bool sounds);
  void FlyMultipliers(HandResultType result, VornicGoldNoSplitHandInterfaceBehaviour* view);
};

}  // namespace Poker::VornicGold

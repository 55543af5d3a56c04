#pragma once
// KenoDealingSystem: the three-hand deal with the keno side game. The deal's end copies hand 0 into the other hands
// as the engine does, but with a keno bet the Draw button waits for the tenth ball. A royal flush on the deal is
// shown at once and credited only with the round's total: without a keno bet every bet hand is paid on the spot;
// with one, hand 0 shows its pay, the first ten balls roll, the royal is copied card by card into the other hands,
// the last ten roll, and only then are the hands paid (and multiplied). The round's total is the hands' winnings
// plus the keno pay, rolled up once (a dealt royal's total is credited at once).
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::GlendorKeno {

class KenoDealingSystem : public DealingSystem {
 public:
  // ---- state
  bool rfDealtCardsDrawn = false;  // the dealt royal is in every hand and the last ten balls are under way
  HandResultType royalFlushResult = HandResultType::Nothing;
  int kenoBet = 0;

  static KenoDealingSystem* Instance();

  void FinishDealing() override;
  void RoyalFlushDealt(HandResultType result) override;
  // Every credit of the round is added by TotalWinnings, a dealt royal's too.
  bool ShouldAddCashOnRF() override { return false; }
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;

  // The dealt royal with a keno bet, after the first ten balls: copied into the other hands a card per time step,
  // then the last ten balls.
  Engine::Routine DealRFToOtherHandsAndDrawOtherBalls();
  // After the twentieth ball: every bet hand paid (and shown) as a dealt royal.
  void FinishRoyalFlushAfterAllKenoBallsDrawn();

 protected:
  void OnEnableComplete() override { Listen(true); }
  void OnDisableComplete() override { Listen(false); }

 private:
  void Listen(bool add);
  // Hand 0's view shows the royal's pay at its bet.
  void ForceShowProspectiveRoyalFlush();
};

}  // namespace Poker::GlendorKeno

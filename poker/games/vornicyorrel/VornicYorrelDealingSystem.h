#pragma once
// VornicYorrelGameStateController: a deal with the bonus bet on is held while the multiplier manager moves every
// next multiplier to current (it releases the deal 0.5 s later); each return to waiting-for-deal readies the big
// win for the next round.
//
// VornicYorrelDealingSystem: the reel dealer, except that the play screen takes the bets on an accepted Deal (so
// the deal's start leaves them), the deal idles while it is held, the doors over the outer rows sound as they
// close and open, and the round's total decides the big win: above 899 in all, or one line paying 250 or more
// after its multiplier, with the bonus bet on.
#include "poker/core/round/GameStateController.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"

namespace Poker::VornicYorrel {

class VornicYorrelGameStateController : public GameStateController {
 public:
  bool isDelayingDeal = false;

  bool InterceptGameState(GameStateType NextState) override;
};

class VornicYorrelDealingSystem : public Yorrel::YorrelDealingSystem {
 public:
  Engine::Ref<VornicYorrelGameStateController> gameStateController;

  void BeginDealing() override;
  void BeginDrawing() override;
  void UpdateDeal() override;
  void OnStart() override;
  void TotalWinnings(float ignored) override;
  void ShowCardBacks() override;
  void HideCardBacks() override;
};

}  // namespace Poker::VornicYorrel

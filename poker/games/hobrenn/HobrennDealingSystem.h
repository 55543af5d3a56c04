#pragma once
// HobrennDealingSystem: deals and draws as the engine's, but the draw waits on a hand while its hit on the rack
// is shown (pauseDrawing, cleared by the hit's sparkle), the deal is shown card by card even at turbo speed (at
// the fastest preset), neither stops while the game is paused, and the last bet hand draws silently.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Hobrenn {

class HobrennDealingSystem : public DealingSystem {
 public:
  bool pauseDrawing = false;
  bool sentEvaluate = false;

  void BeginDrawing() override;
  void UpdateDeal() override;
  void UpdateDraw() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void DrawNextHand();
};

}  // namespace Poker::Hobrenn

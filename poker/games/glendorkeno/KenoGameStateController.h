#pragma once
// KenoGameStateController: where the keno draw enters the poker round. Entering WaitingForDraw with a keno bet
// starts the first ten balls (the state begins at once; the Draw button waits for the tenth). Entering
// CollectWinnings with a keno bet is held: the last ten balls are drawn (after a dealt royal they are on their way
// already), the pay is looked up and the manager releases the state with ContinueWithCollectWinnings. Without a keno
// bet nothing is held and nothing is drawn.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::GlendorKeno {

class KenoManager;

class KenoGameStateController : public GameStateController {
 public:
  // ---- set in the scene
  Engine::Ref<KenoManager> kenoManager;

  bool InterceptGameState(GameStateType NextState) override;
  bool IsPlayingBonusHands() override { return false; }
  void ContinueWithCollectWinnings();

 protected:
  void Awake() override;
};

}  // namespace Poker::GlendorKeno

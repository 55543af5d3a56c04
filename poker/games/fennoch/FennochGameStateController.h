#pragma once
// FennochGameStateController: holds every change to Dealing for the bonus manager (InterceptDeal), which releases
// it through Deal / Continue: 0.5 s later when no bank blows, at least 3.1 s later when one does. Every other
// change passes at once. The game mode may change only while no animal walks to its place.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Fennoch {

class FennochBonusManager;

class FennochGameStateController : public GameStateController {
 public:
  Engine::Ref<FennochBonusManager> bonusManager;  // set in the scene

  bool InterceptGameState(GameStateType newState) override;
  bool CanChangeGameMode() override;
  // Releases the held deal.
  void Deal() { Continue(); }

 private:
  FennochBonusManager* Manager();
};

}  // namespace Poker::Fennoch

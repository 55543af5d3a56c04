#pragma once
// VornicGameStateController: holds every change into the dealing state and tells the multiplier controller, which
// moves the pending multipliers into place and releases the deal (Continue) 0.1 s later; every other change goes
// on at once. A scene without a controller to tell lets the deal go on rather than hold it for ever.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Vornic {

class VornicEventListener;

class VornicGameStateController : public GameStateController {
 public:
  Engine::Ref<VornicEventListener> Listener;  // set in the scene

  bool InterceptGameState(GameStateType NextState) override;
  // A scene control's release of a held change.
  void Deal() { Continue(); }
};

}  // namespace Poker::Vornic

#pragma once
// KenoGameStateIntercept: the hook between a change of state and the begin step of the new state. The base hook
// continues at once; a variant's subclass holds the change (to place features, show a bonus, draw extra balls)
// and calls ContinueGameState when its own steps are done. A scene without an intercept continues at once too.
#include "engine/core/Behaviour.h"
#include "keno/core/KenoGameState.h"

namespace Keno {

class KenoGameStateIntercept : public Engine::Behaviour {
 public:
  static KenoGameStateIntercept* Instance();

  virtual void Intercept(GameState queued);
  // The manager's ContinueGameState.
  virtual void ContinueGameState();
  // Asked by the in-game frame before switching between training and tracked play.
  virtual bool CanChangeGameMode() { return true; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Keno

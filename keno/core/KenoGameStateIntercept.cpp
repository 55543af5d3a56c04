/*
 * Passes a change of state straight back to the manager, so with this base hook the new state's
 * begin step runs inside the SetState call that asked for it.
 */
#include "keno/core/KenoGameStateIntercept.h"

#include "engine/core/InstanceSlot.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno {

KenoGameStateIntercept* KenoGameStateIntercept::Instance() {
  return Engine::InstanceSlot<KenoGameStateIntercept>::Get();
}

void KenoGameStateIntercept::Awake() { Engine::InstanceSlot<KenoGameStateIntercept>::Set(this); }

void KenoGameStateIntercept::OnDestroy() { Engine::InstanceSlot<KenoGameStateIntercept>::Release(this); }

void KenoGameStateIntercept::Intercept(GameState queued) {
  (void)queued;
  // Goes through the virtual slot, so a subclass that overrides just ContinueGameState is still
  // reached from here.
  ContinueGameState();
}

void KenoGameStateIntercept::ContinueGameState() {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->ContinueGameState();
}

}  // namespace Keno

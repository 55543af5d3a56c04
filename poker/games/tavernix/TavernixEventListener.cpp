/*
 * Publishes the live listener through an instance slot: Awake fills it once the base has woken,
 * and OnDestroy releases it before the base is torn down.
 */
#include "poker/games/tavernix/TavernixEventListener.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Tavernix {

TavernixEventListener* TavernixEventListener::Instance() { return Engine::InstanceSlot<TavernixEventListener>::Get(); }

void TavernixEventListener::Awake() {
  VornicEventListener::Awake();
  Engine::InstanceSlot<TavernixEventListener>::Set(this);
}

void TavernixEventListener::OnDestroy() {
  Engine::InstanceSlot<TavernixEventListener>::Release(this);
  VornicEventListener::OnDestroy();
}

}  // namespace Poker::Tavernix

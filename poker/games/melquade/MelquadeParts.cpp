/*
 * Keeps the listener reachable through one shared slot, filled after the base's Awake has run and
 * given up before the base's OnDestroy, so the orders mirror each other.
 */
#include "poker/games/melquade/MelquadeParts.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Melquade {

MelquadeEventListener* MelquadeEventListener::Instance() { return Engine::InstanceSlot<MelquadeEventListener>::Get(); }

void MelquadeEventListener::Awake() {
  VornicEventListener::Awake();
  Engine::InstanceSlot<MelquadeEventListener>::Set(this);
}

void MelquadeEventListener::OnDestroy() {
  Engine::InstanceSlot<MelquadeEventListener>::Release(this);
  VornicEventListener::OnDestroy();
}

}  // namespace Poker::Melquade

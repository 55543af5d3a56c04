/*
 * Holds the scene's dealing system in an instance slot from waking to destruction and looks up
 * hands by index.
 */
#include "poker/core/DealingSystem.h"

#include "engine/core/InstanceSlot.h"

namespace Poker {

DealingSystem* DealingSystem::GetInstance() { return Engine::InstanceSlot<DealingSystem>::Get(); }

Hand* DealingSystem::GetHand(int index) const {
  // With 3 hands the valid indices are 0 to 2.
  if (index < 0 || index >= static_cast<int>(Hands.size())) return nullptr;
  return Hands[static_cast<size_t>(index)].Get();
}

void DealingSystem::Awake() { Engine::InstanceSlot<DealingSystem>::Set(this); }

void DealingSystem::OnDestroy() { Engine::InstanceSlot<DealingSystem>::Release(this); }

}  // namespace Poker

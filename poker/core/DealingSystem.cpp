#include "poker/core/DealingSystem.h"

#include "engine/core/Statics.h"

namespace Poker {

namespace {
DealingSystem* Instance = nullptr;
const bool registered = Engine::Statics::Register([] { Instance = nullptr; });
}  // namespace

DealingSystem* DealingSystem::GetInstance() { return Instance; }

Hand* DealingSystem::GetHand(int index) const {
  if (index < 0 || index >= static_cast<int>(Hands.size())) return nullptr;
  return Hands[static_cast<size_t>(index)].Get();
}

void DealingSystem::Awake() { Instance = this; }

void DealingSystem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace Poker

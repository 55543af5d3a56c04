/*
 * Swaps two images to show whether the bonus bet is on, and is reached through an instance slot
 * filled in Awake and released in OnDestroy. Callers must expect a null Instance outside that
 * span.
 */
#include "poker/games/tavernix/TavernixBonusBoxManager.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Tavernix {

TavernixBonusBoxManager* TavernixBonusBoxManager::Instance() {
  return Engine::InstanceSlot<TavernixBonusBoxManager>::Get();
}

void TavernixBonusBoxManager::Awake() { Engine::InstanceSlot<TavernixBonusBoxManager>::Set(this); }

void TavernixBonusBoxManager::OnDestroy() { Engine::InstanceSlot<TavernixBonusBoxManager>::Release(this); }

void TavernixBonusBoxManager::SetBonusBoxState(bool active) {
  if (Engine::GameObject* off = bonusBoxImages[0].Get()) off->SetActive(!active);
  if (Engine::GameObject* on = bonusBoxImages[1].Get()) on->SetActive(active);
}

}  // namespace Poker::Tavernix

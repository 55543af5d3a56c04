/*
 * Switches the box's pictures and joker animations so that they match the feature's state. Both
 * setters go through every list entry, so nothing from an earlier state stays visible.
 */
#include "poker/games/skarnet/SkarnetBonusBoxManager.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Skarnet {

namespace {
// Entries past the end of the list or without an object are skipped, so a partly filled scene list
// is allowed.
void Show(const std::vector<Engine::Ref<Engine::GameObject>>& list, size_t i, bool shown) {
  if (i < list.size()) {
    if (Engine::GameObject* object = list[i].Get()) object->SetActive(shown);
  }
}
}  // namespace

SkarnetBonusBoxManager* SkarnetBonusBoxManager::Instance() { return Engine::InstanceSlot<SkarnetBonusBoxManager>::Get(); }

void SkarnetBonusBoxManager::Awake() { Engine::InstanceSlot<SkarnetBonusBoxManager>::Set(this); }

void SkarnetBonusBoxManager::OnDestroy() { Engine::InstanceSlot<SkarnetBonusBoxManager>::Release(this); }

void SkarnetBonusBoxManager::SetBonusBoxState(bool active) {
  for (size_t i = 0; i < cardAddAnims.size(); ++i) Show(cardAddAnims, i, false);
  for (size_t i = 2; i < bonusBoxImages.size(); ++i) Show(bonusBoxImages, i, false);
  Show(bonusBoxImages, 0, !active);
  Show(bonusBoxImages, 1, active);
}

// Two jokers show image 3 and animation 1. Zero shows the armed image without an animation, and a
// count above 3 leaves the box as it was.
void SkarnetBonusBoxManager::SetWildsAwarded(int wilds) {
  if (wilds > 3) return;
  for (size_t i = 0; i < bonusBoxImages.size(); ++i) Show(bonusBoxImages, i, static_cast<int>(i) == wilds + 1);
  for (size_t i = 0; i < cardAddAnims.size(); ++i) Show(cardAddAnims, i, static_cast<int>(i) + 1 == wilds);
}

}  // namespace Poker::Skarnet

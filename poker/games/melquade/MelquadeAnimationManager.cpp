/*
 * Runs each display as a routine that lasts as long as its running flag. A Play call goes through
 * Start, which raises the flag and launches Display; the matching Complete call lowers it, and
 * Display hides its objects when it next looks. The number pictures are set apart from this, by
 * SetHandMultiplierNumberImages.
 */
#include "poker/games/melquade/MelquadeAnimationManager.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Melquade {

MelquadeAnimationManager* MelquadeAnimationManager::Instance() {
  return Engine::InstanceSlot<MelquadeAnimationManager>::Get();
}

int MelquadeAnimationManager::PictureIndex(int multiplier) {
  switch (multiplier) {
    case 3: return 1;
    case 5: return 2;
    case 8: return 3;
    case 12: return 4;
    default: return 0;
  }
}

// The object list is taken by value, so the routine holds its own copy across frames and hides
// what it showed.
Engine::Routine MelquadeAnimationManager::Display(bool* running, std::vector<Engine::Ref<Engine::GameObject>> objects) {
  // The flag is a member: the routine stops with the manager's object, so it never reads a dead one.
  for (const auto& ref : objects) {
    if (Engine::GameObject* object = ref.Get()) object->SetActive(true);
  }
  while (*running) co_await Engine::NextFrame();
  for (const auto& ref : objects) {
    if (Engine::GameObject* object = ref.Get()) object->SetActive(false);
  }
}

void MelquadeAnimationManager::Start(bool& running, std::vector<Engine::Ref<Engine::GameObject>> objects) {
  if (running) return;
  // Raised before the routine starts, because Display leaves its loop as soon as it reads false.
  running = true;
  StartRoutine(Display(&running, std::move(objects)));
}

void MelquadeAnimationManager::PlayMultiplierAwardedAnimation() {
  Start(isMultiplierAwardedAnimating, {multiplierAwarded});
}

void MelquadeAnimationManager::PlayHandMultiplierAnimations() {
  Start(areHandMultipliersAnimating, handMultipliers);
}

void MelquadeAnimationManager::PlayBonusBoxBorderAnimations() {
  Start(isBonusBorderAnimating, {bonusBoxBorder});
}

void MelquadeAnimationManager::SetHandMultiplierNumberImages(int multiplier) {
  const size_t index = static_cast<size_t>(PictureIndex(multiplier));
  // A multiplier of 8 gives index 3 and needs four sprites; with a shorter list the old pictures
  // stay.
  if (index >= multiplierSprites.size()) return;
  for (const auto& ref : handMultiplierNumbers) {
    if (Engine::Image* image = ref.Get()) image->sprite = multiplierSprites[index];
  }
}

void MelquadeAnimationManager::Awake() { Engine::InstanceSlot<MelquadeAnimationManager>::Set(this); }
void MelquadeAnimationManager::OnDestroy() { Engine::InstanceSlot<MelquadeAnimationManager>::Release(this); }

}  // namespace Poker::Melquade

/*
 * Registers itself in the instance slot on Awake, releases it on OnDestroy, and hands a multiplier
 * on to the side-category rows. Callers reach it through Instance(), which cannot return this
 * controller before its Awake has run.
 */
#include "poker/games/halvoryprennick/HalvoryStacksSideCatController.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::HalvoryPrennick {

HalvoryStacksSideCatController* HalvoryStacksSideCatController::Instance() {
  return Engine::InstanceSlot<HalvoryStacksSideCatController>::Get();
}

void HalvoryStacksSideCatController::Awake() { Engine::InstanceSlot<HalvoryStacksSideCatController>::Set(this); }

void HalvoryStacksSideCatController::OnDestroy() { Engine::InstanceSlot<HalvoryStacksSideCatController>::Release(this); }

void HalvoryStacksSideCatController::SetMultiplier(int multiplier) {
  // Rows with an empty reference are skipped.
  for (const Engine::Ref<SideCat>& row : sideCats) {
    if (SideCat* cat = row.Get()) cat->SetMultiplier(multiplier);
  }
}

}  // namespace Poker::HalvoryPrennick

/*
 * Publishes the box through a shared instance slot from Awake until OnDestroy, and switches
 * between its two images.
 */
#include "foundation/ui/BonusBoxController.h"

#include "engine/core/InstanceSlot.h"

namespace Common::Core::UI {

BonusBoxController* BonusBoxController::Instance() { return Engine::InstanceSlot<BonusBoxController>::Get(); }
void BonusBoxController::Awake() { Engine::InstanceSlot<BonusBoxController>::Set(this); }
void BonusBoxController::OnDestroy() { Engine::InstanceSlot<BonusBoxController>::Release(this); }

void BonusBoxController::SetBonusBoxState(bool active) {
  // The two images always get opposite states; an unset one is skipped and the other still
  // switches.
  if (bonusBoxImages[0]) bonusBoxImages[0]->SetActive(!active);
  if (bonusBoxImages[1]) bonusBoxImages[1]->SetActive(active);
}

}  // namespace Common::Core::UI

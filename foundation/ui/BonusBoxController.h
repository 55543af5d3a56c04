#pragma once
// BonusBoxController: the two looks of a bonus box; active shows the second image and hides the first, inactive
// the reverse. The bonus-hand game of the stacked hands subclasses it.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Core::UI {

class BonusBoxController : public Engine::Behaviour {
 public:
  std::array<Engine::Ref<Engine::GameObject>, 2> bonusBoxImages;

  static BonusBoxController* Instance();
  void SetBonusBoxState(bool active);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Core::UI

#pragma once
// SkarnetBonusBoxManager: the box above the hands that tells the jokers feature's state: image 0 while it is off,
// 1 while it is armed, 2, 3 and 4 once 1, 2 or 3 jokers were won, with the animation of that many jokers being
// added. One per game scene, reached through Instance.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Poker::Skarnet {

class SkarnetBonusBoxManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> bonusBoxImages;  // off, armed, 1, 2, 3 jokers won
  std::vector<Engine::Ref<Engine::GameObject>> cardAddAnims;    // 1, 2, 3 jokers being added

  static SkarnetBonusBoxManager* Instance();

  void SetBonusBoxState(bool active);
  void SetWildsAwarded(int wilds);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Skarnet

#pragma once
// TavernixBonusBoxManager: the box in the top bar that tells the player whether the ladders are on: entry 0 is
// shown with the bonus bet off (how to switch them on), entry 1 with it on.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Poker::Tavernix {

class TavernixBonusBoxManager : public Engine::Behaviour {
 public:
  std::array<Engine::Ref<Engine::GameObject>, 2> bonusBoxImages;  // set in the scene

  static TavernixBonusBoxManager* Instance();
  void SetBonusBoxState(bool active);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Tavernix

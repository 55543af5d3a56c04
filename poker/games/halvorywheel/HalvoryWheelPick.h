#pragma once
// HalvoryWheelPick: the test pick screen with buttons that force the next deal's feature outcome: a wheel prize
// or a multiplier, each button's object named after its value. Forcing takes effect only where
// GaffChecker::CanGaff allows it; every opening clears a forced outcome.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelPick : public UpdatedPickScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> wheelGaffButtons, multiGaffButtons;

  void Open(float ignored) override;
  // The button's value: its object's name in decimal; 0 for a name that is not a number.
  static int ValueOf(const Engine::Button& button);

 protected:
  void Awake() override;
};

}  // namespace Poker::HalvoryWheel

#pragma once
// HalvoryStacksPick: the developer pick screen of the stacks game, with two rows of buttons that force the next
// stacks roll: bonus-hand counts (labelled at every opening with the counts of the current hand count's table, in
// table order) and multipliers (each button named by the multiplier it forces). Both only take while forced
// outcomes are allowed, and only a deal played with the bonus bet rolls.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksPick : public UpdatedPickScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> extraHandsGaffButtons;
  std::vector<Engine::Ref<Engine::Button>> multiGaffButtons;

  void Open(float ignored) override;
  void SetTextOnHandButtons();

 protected:
  void Awake() override;
};

}  // namespace Poker::HalvoryPrennick

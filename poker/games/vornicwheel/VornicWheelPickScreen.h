#pragma once
// VornicWheelPickScreen: the test pick screen of the multiplier wheel game, with one button per wheel segment
// (face order) that forces that segment for the spins of the round.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::VornicWheel {

class VornicWheelPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Button>> WheelButtons;  // set in the scene

 protected:
  void Start() override;
};

}  // namespace Poker::VornicWheel

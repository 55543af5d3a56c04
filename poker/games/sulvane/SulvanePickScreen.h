#pragma once
// SulvanePickScreen: the card-pick screen of the progressive wheel game, with a button that chooses the next
// spin's result: each press steps through the 11 codes in the weight table's order and back to none ("R", the
// wheel's own draw), naming the code ("MINOR", "MAJOR" or the amount). Where forced outcomes are allowed the code
// becomes the dealer's forced code for the next spin.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Sulvane {

class SulvaneDealingSystem;

class SulvanePickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> WheelWin;  // set in the scene

  // ---- state
  Engine::Ref<Engine::Text> _wheelWinText;
  std::array<int32_t, 11> _wheelAwards{};
  int32_t _currentWheelIndex = -1;
  Engine::Ref<SulvaneDealingSystem> _ds;

  void WheelWinClicked();
  void UpdateWheelWinDisplay();
  static std::string GetNameForWheelWin(int32_t code);

 protected:
  void Start() override;
};

}  // namespace Poker::Sulvane

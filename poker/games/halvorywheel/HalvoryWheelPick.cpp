/*
 * Turns button names into forced outcomes: Awake reads each button's value once and ties it to a
 * click listener that passes it to HalvoryWheelBonusLogic. The buttons must be in the two lists
 * before Awake runs, as it is what attaches the listeners.
 */
#include "poker/games/halvorywheel/HalvoryWheelPick.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"

namespace Poker::HalvoryWheel {

int HalvoryWheelPick::ValueOf(const Engine::Button& button) {
  const std::string& name = button.gameObject()->name();
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name has to be consumed: "200" gives 200, while "x2", "2x", an empty name or a
  // number too large for an int gives 0.
  return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

void HalvoryWheelPick::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  for (const Engine::Ref<Engine::Button>& ref : wheelGaffButtons) {
    Engine::Button* button = ref.Get();
    if (button == nullptr) continue;
    const int value = ValueOf(*button);
    // The value is captured by copy, so renaming the object later doesn't change what its button
    // forces.
    button->onClick.AddListener([value] {
      RoundServices::Get().PlayButtonClick();
      HalvoryWheelBonusLogic::SetWheelGaff(value);
    });
  }
  for (const Engine::Ref<Engine::Button>& ref : multiGaffButtons) {
    Engine::Button* button = ref.Get();
    if (button == nullptr) continue;
    const int value = ValueOf(*button);
    button->onClick.AddListener([value] {
      RoundServices::Get().PlayButtonClick();
      HalvoryWheelBonusLogic::SetMultiplierGaff(value);
    });
  }
}

void HalvoryWheelPick::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  HalvoryWheelBonusLogic::ResetGaff();
}

}  // namespace Poker::HalvoryWheel

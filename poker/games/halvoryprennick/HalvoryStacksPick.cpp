/*
 * Turns button names into forced stacks outcomes. Awake gives both rows of buttons a click
 * listener that reads the button's object name as a number and passes it to
 * HalvoryStacksBonusLogic. Open then renames the extra-hands buttons from the bonus-hand picker,
 * so name, label and forced count agree; the multiplier buttons are not renamed here.
 */
#include "poker/games/halvoryprennick/HalvoryStacksPick.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"

namespace Poker::HalvoryPrennick {

namespace {

// The whole number a button's object name holds; 0 for a name that is not one.
int NameAsNumber(const Engine::Button& button) {
  const std::string& name = button.gameObject()->name();
  int value = 0;
  // The number must fill the name to its end: "12" gives 12, while "12x", "+5", an empty name or a
  // value too large for int gives 0.
  const auto result = std::from_chars(name.data(), name.data() + name.size(), value);
  return result.ec == std::errc() && result.ptr == name.data() + name.size() ? value : 0;
}

}  // namespace

void HalvoryStacksPick::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  for (const auto& ref : extraHandsGaffButtons) {
    Engine::Button* button = ref.Get();
    if (button == nullptr) continue;
    // The name is read at the click, not here, because SetTextOnHandButtons changes it after
    // Awake.
    button->onClick.AddListener([button] {
      Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
      HalvoryStacksBonusLogic::SetBonusHandsGaff(NameAsNumber(*button));
    });
  }
  for (const auto& ref : multiGaffButtons) {
    Engine::Button* button = ref.Get();
    if (button == nullptr) continue;
    button->onClick.AddListener([button] {
      Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
      HalvoryStacksBonusLogic::SetMultiplierGaff(NameAsNumber(*button));
    });
  }
}

void HalvoryStacksPick::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  SetTextOnHandButtons();
}

void HalvoryStacksPick::SetTextOnHandButtons() {
  const HalvoryStacksBonusLogic::BonusHandPicker* picker = HalvoryStacksBonusLogic::WeightedBonusHandValuePicker();
  if (picker == nullptr) return;
  for (size_t i = 0; i < extraHandsGaffButtons.size(); ++i) {
    Engine::Button* button = extraHandsGaffButtons[i].Get();
    // A button past the end of the picker's values keeps its name and label.
    if (button == nullptr || i >= picker->Values().size()) continue;
    const std::string count = std::to_string(picker->GetValueByIndex(static_cast<int>(i)).Hands);
    button->gameObject()->SetName(count);
    if (Engine::GameObject* label = button->gameObject()->GetChild(0)) {
      if (auto* text = label->GetComponent<Engine::Text>()) text->text = count;
    }
  }
}

}  // namespace Poker::HalvoryPrennick

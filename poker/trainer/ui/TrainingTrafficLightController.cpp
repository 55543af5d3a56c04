/*
 * Switches three scene objects through Show, which skips a light whose reference yields no object.
 */
#include "poker/trainer/ui/TrainingTrafficLightController.h"

namespace Common::Stoplight {

void TrainingTrafficLightController::Show(const Engine::Ref<Engine::GameObject>& light, bool shown) {
  if (Engine::GameObject* object = light.Get()) object->SetActive(shown);
}

void TrainingTrafficLightController::Reset() {
  Show(red, false);
  Show(yellow, false);
  Show(green, false);
}

void TrainingTrafficLightController::SetColor(Color color) {
  // SetRed, SetYellow and SetGreen only switch a light on, so the previous one has to go out
  // first.
  Reset();
  switch (color) {
    case Color::Red:
      SetRed();
      break;
    case Color::Yellow:
      SetYellow();
      break;
    case Color::Green:
      SetGreen();
      break;
  }
}

}  // namespace Common::Stoplight

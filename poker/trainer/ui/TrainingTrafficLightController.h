#pragma once
// TrainingTrafficLightController: the red, yellow and green lights of the training screens (three objects of the
// scene, shown and hidden). Enabling it hides all three.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Stoplight {

class TrainingTrafficLightController : public Engine::Behaviour {
 public:
  enum class Color { Red = 0, Yellow = 1, Green = 2 };

  // Set in the scene.
  Engine::Ref<Engine::GameObject> red;
  Engine::Ref<Engine::GameObject> yellow;
  Engine::Ref<Engine::GameObject> green;

  // Hides all three.
  void Reset();
  // Shows only the light of that colour; a value that is no colour leaves all three hidden.
  void SetColor(Color color);
  // Show one light and leave the others as they are.
  void SetRed() { Show(red); }
  void SetYellow() { Show(yellow); }
  void SetGreen() { Show(green); }

 protected:
  void OnEnable() override { Reset(); }

 private:
  static void Show(const Engine::Ref<Engine::GameObject>& light, bool shown = true);
};

}  // namespace Common::Stoplight

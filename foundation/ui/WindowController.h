#pragma once
// WindowController: the minimise toggle of a draggable mini-window (the trainer's advice-light window listens to
// OnWindowStateChange). Minimising slides the body down to show only 3.5 % of it and forbids dragging; opening
// slides it back. A toggle while the window is being dragged (or without a drag controller) does nothing.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

namespace Common::UI {

class WindowController : public Engine::Behaviour {
 public:
  using OnWindowStateChangeHandler = std::function<void(bool open)>;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> headingMinBackground;
  Engine::Ref<Engine::GameObject> headingMaxBackground;
  Engine::Ref<Engine::GameObject> lowerSection;
  float screenHeightRatio = 0;

  bool isMinimized = false;
  Engine::Event<bool> OnWindowStateChange;

  void ToggleVisibility();
};

}  // namespace Common::UI

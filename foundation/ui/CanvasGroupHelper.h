#pragma once
// CanvasGroupHelper: shows its canvas group (opaque, interactive, taking input) or hides it (transparent, inert,
// click-through) in one call.
#include "engine/core/Behaviour.h"

namespace Common::Core::UI {

class CanvasGroupHelper : public Engine::Behaviour {
 public:
  void Show();
  void Hide();
};

}  // namespace Common::Core::UI

#pragma once
// Hooks the UI into the frame loop (installed by the first canvas or input event of a world):
//   Input phase:  Input::BeginFrame, the layout pass, EventSystem::Process (pointer events, clicks, typing)
//   Render phase: the layout pass, selectable transitions, then the drawers (the desktop renderer)
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

class UISystem {
 public:
  static void EnsureInstalled();
  // Layout and transitions, as the render phase does them before drawing.
  static void PrepareFrame();
  // A drawer runs in the render phase after PrepareFrame.
  static EventHandle AddDrawer(std::function<void()> drawer);
  static void RemoveDrawer(EventHandle handle);
};

}  // namespace Engine

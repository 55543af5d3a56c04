#pragma once
// One hit of a UI raycast. Raycasts list hits front to back (the order a player sees them).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {

class Canvas;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition;
  int sortingOrder = 0;     // of the canvas that drew it
  int depth = 0;            // drawing index within the frame: higher is in front
  int index = 0;            // position in the hit list, 0 frontmost

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Engine

#pragma once
// The placement of a game object relative to its parent: position, rotation (Euler degrees; the 2D app turns
// about z) and scale. UI objects add a RectTransform component that lays them out inside the parent's rect and
// uses the scale and rotation kept here.
#include "engine/core/Vector.h"

namespace Engine {

struct Transform {
  Vector3 localPosition{};
  Vector3 localEulerAngles{};
  Vector3 localScale{1, 1, 1};
};

}  // namespace Engine

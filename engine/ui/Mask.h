#pragma once
// Mask: clips the drawing and the raycasts of the object's children to its rect (the screen bounds of the rect;
// the app's masks are axis-aligned). The object's own graphic is drawn unless showMaskGraphic is off; it still
// clips then. Masks nest: a child of two masks shows only where both overlap.
#include "engine/core/Component.h"

namespace Engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace Engine

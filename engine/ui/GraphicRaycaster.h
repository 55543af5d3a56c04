#pragma once
// GraphicRaycaster: lets pointer raycasts hit the graphics of its canvas (a canvas without one is seen but cannot
// be clicked, like a decoration layer). It belongs on the same object as the Canvas.
#include "engine/core/Component.h"

namespace Engine {

class GraphicRaycaster : public Component {
 public:
  // Ignore graphics seen from behind (flipped by a negative scale or turned away).
  bool ignoreReversedGraphics = true;
};

}  // namespace Engine

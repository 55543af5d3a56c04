#pragma once
// Shadow and Outline: effects drawn under a graphic (mostly texts): a copy in effectColor moved by
// effectDistance (Shadow), or four copies around it (Outline). Disabling the component switches the effect off.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  virtual bool isOutline() const { return false; }
};

class Outline : public Shadow {
 public:
  bool isOutline() const override { return true; }
};

}  // namespace Engine

#pragma once
// Graphic: the base of everything the UI draws (Image, Text). It draws in its RectTransform's rect in the colour
// `color`, times the tint a Selectable transition gives it, times the alpha of its canvas groups. A graphic with
// raycastTarget is what pointer raycasts hit; a graphic whose component is disabled is neither drawn nor hit.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // The rect transform of the object (added when the object has none).
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // The colour a transition lays over `color` (Selectable colour tints).
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // color × tint × the given canvas-group alpha.
  Color DrawColor(float groupAlpha) const;

  // A finer hit test than the rect (the rect test has passed when this is asked); true in the base.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace Engine

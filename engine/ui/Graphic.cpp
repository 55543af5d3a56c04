/*
 * Answers what drawing and hit testing ask of a graphic, reaching the canvas through the object's
 * RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return &RectTransform::On(*gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

// Channels multiply, so a white tint leaves the colour as it is and a group alpha of 0 gives alpha
// 0.
Color Graphic::DrawColor(float groupAlpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

}  // namespace Engine

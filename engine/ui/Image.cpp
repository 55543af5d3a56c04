/*
 * Limits the fill amount to 0..1 and sizes an image to its active sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

float Image::clampedFillAmount() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const Sprite& s = activeSprite();
  if (!s || s.size.x <= 0 || s.size.y <= 0) return;
  RectTransform* rt = rectTransform();
  // With both anchors at one point, sizeDelta is the whole size and not an addition to a stretched
  // one.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = s.size;
}

}  // namespace Engine

#pragma once
// Image: a sprite drawn in the rect (or a plain quad of its colour without one).
// - Simple stretches the sprite over the rect (or fits it inside, keeping its shape, with preserveAspect).
// - Sliced keeps the sprite's border unstretched (procedural sprites are painted at the drawn size anyway).
// - Filled shows the fillAmount part of the sprite: horizontally, vertically or as a radial wipe.
// overrideSprite, when set, is drawn instead of sprite (sprite-swap transitions of a Selectable use it).
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.

  Sprite sprite;
  Sprite overrideSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  void SetSprite(std::string_view name) { Sprite::AssignNamed(sprite, name); }
  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  float clampedFillAmount() const;
  // Sizes the rect to the sprite's native size (nothing without a sprite or a known size).
  void SetNativeSize();
};

}  // namespace Engine

/*
 * Replaces an image's artwork once, on waking, when appType is the sales edition; an object
 * without an image is left alone.
 */
#include "hub/sales/OrvixSpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Common::Orvix {

void OrvixSpriteSwapper::Awake() {
  if (appType != Common::Core::App::AppType::OrvixSales) return;
  auto* image = GetComponent<Engine::Image>();
  if (!image) return;
  image->sprite = orvixSprite;
  // Has to follow the sprite assignment, because the native size is taken from the sprite in
  // place.
  image->SetNativeSize();
  image->color = orvixColor;
  if (resetScale) transform().localScale = {1, 1, 1};
}

}  // namespace Common::Orvix

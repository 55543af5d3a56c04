#pragma once
// ImageFlash: an image and/or label that blinks every `interval` seconds while enabled (the first toggle one
// interval after enabling) and doFlash is set; with flashChildren the direct children follow the image, so that
// option needs an image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::Core::UI {

class ImageFlash : public Engine::Behaviour {
 public:
  // ---- set in the scene
  float interval = 0.25f;
  bool flashChildren = false;
  bool doFlash = true;

  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;

  void FlashImage();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::UI

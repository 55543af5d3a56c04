/*
 * Flips the enabled flags of an image and a label from a repeating call that lasts from OnEnable
 * to OnDisable.
 */
#include "shell/effects/ImageFlash.h"

#include "engine/core/GameObject.h"

namespace Common::Core::UI {

void ImageFlash::OnEnable() {
  image = gameObject()->GetComponent<Engine::Image>();
  text = gameObject()->GetComponent<Engine::Text>();
  InvokeRepeating("FlashImage", [this] { FlashImage(); }, interval, interval);
}

void ImageFlash::OnDisable() { CancelInvoke("FlashImage"); }

void ImageFlash::FlashImage() {
  // The repeating call keeps running while doFlash is off, so setting it again resumes from the
  // state left.
  if (!doFlash) return;
  if (image) image->SetEnabled(!image->enabled());
  if (text) text->SetEnabled(!text->enabled());
  if (flashChildren && image)
    for (const auto& child : gameObject()->children()) child->SetActive(image->enabled());
}

}  // namespace Common::Core::UI

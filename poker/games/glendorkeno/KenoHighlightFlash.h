#pragma once
// KenoHighlightFlash: a pay line's blinking highlight. While its object is active a routine flips flashState every
// `interval` seconds and, while the flash is switched on, shows its image exactly when flashState is true: a lit
// highlight blinks with a period of two intervals. Switched off, the image is hidden and the object made inactive
// (which ends the routine); switching on again starts a fresh one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Poker::GlendorKeno {

class KenoHighlightFlash : public Engine::Behaviour {
 public:
  // ---- set in the scene
  float interval = 0.3f;

  // ---- state
  Engine::Ref<Engine::Image> image;  // the highlight's own image
  bool isActive = false;
  bool flashState = true;

  void SetActive(bool on);
  bool ImageShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Routine Flash();
};

}  // namespace Poker::GlendorKeno

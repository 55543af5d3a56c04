#pragma once
// FendrixLightBlinking: a light that blinks its image (on, off, every blinkTime seconds) from enableBlinking until
// disableBlinking; the routine ends at its next wake after the stop. Nothing in the game calls them: the scene
// binds them to its own events (the wheel's rim lights to the wheel's stop flash).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Fendrix {

class FendrixLightBlinking : public Engine::Behaviour {
 public:
  float blinkTime = 0.25f;  // set in the scene
  bool blinkEnabled = false;
  Engine::Ref<Engine::Image> image;  // the image on this object, found when the light is made

  void enableBlinking();
  void disableBlinking() { blinkEnabled = false; }

 protected:
  void Awake() override;

 private:
  Engine::Routine Blink();
};

}  // namespace Poker::Fendrix

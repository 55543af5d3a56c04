#pragma once
// GastrelNagFlash: makes a nag blink while enabled: every `interval` seconds the image on this object switches on
// or off and its text follows; disabling stops the blinking where it stands.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::Gastrel {

class GastrelNagFlash : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> textNag;
  float interval = 0.5f;

  // ---- state
  Engine::Ref<Engine::Image> imageNag;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Flash();
  Engine::RoutineHandle flashing_;
};

}  // namespace Poker::Gastrel

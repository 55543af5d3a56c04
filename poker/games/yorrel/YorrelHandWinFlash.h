#pragma once
// YorrelHandWinFlash: on a grid's win message: StartFlash switches the message on and then toggles it every
// flashTime seconds; StopFlash stops it where it is (the view hides the message afterwards).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker::Yorrel {

class YorrelHandWinFlash : public Engine::Behaviour {
 public:
  float flashTime = 0.3f;
  Engine::Ref<Engine::Graphic> flashRenderer;  // the graphic on the object (its text when it has no other)
  Engine::Ref<Engine::Text> flashText;

  void StartFlash();
  void StopFlash();
  bool IsFlashing() const { return running_; }

 private:
  Engine::Routine Flash();
  Engine::Graphic* Target();
  Engine::RoutineHandle flash_{};
  bool running_ = false;
};

}  // namespace Poker::Yorrel

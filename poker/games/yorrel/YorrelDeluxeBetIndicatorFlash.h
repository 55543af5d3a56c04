#pragma once
// YorrelDeluxeBetIndicatorFlash: on a pay line's bet marker: while a winning line is shown its marker alternates
// between flashSprite and its own sprite every 0.3 s; StopFlash puts its own sprite back. An unset flashSprite is
// the marker's own sprite.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Yorrel {

class YorrelDeluxeBetIndicatorFlash : public Engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.3f;

  float yieldTime = 0;  // kept for the scene; not read
  Engine::Ref<Engine::Image> betIndicator;
  std::string flashSprite;
  std::string originalSprite;

  void StartFlash();
  void StopFlash();
  bool IsFlashing() const { return running_; }

 protected:
  void Awake() override;

 private:
  Engine::Routine Flash();
  Engine::RoutineHandle flash_{};
  bool running_ = false;
};

}  // namespace Poker::Yorrel

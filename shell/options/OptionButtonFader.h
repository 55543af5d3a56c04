#pragma once
// OptionButtonFader: fades a button out when it has not been touched for a while. A press fades it in (alpha 1
// over 0.2 s) and schedules the fade-out 5 seconds later; the fade-out (to 0.2 over 1 s) waits while the game menu
// is open and is skipped while the phone options list is unfolded.
//
// Lifecycle: wakes -> takes the button and canvas group of its object and wires the press; starts -> the first
// fade-out is scheduled 0.5 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Mother::Universal::Game {

class OptionButtonFader : public Engine::Behaviour {
 public:
  static constexpr float kFirstScheduleDelay = 0.5f;
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kFadeOutDelay = 5.0f;
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr float kFadedAlpha = 0.2f;
  static constexpr float kMenuCheckSeconds = 1.0f;

  Engine::Ref<Engine::Button> btn;
  Engine::Ref<Engine::CanvasGroup> canvas;

  void FadeIn();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ScheduleFadeOut();
  void FadeOut();
  Engine::Routine WaitForMenuToClose();
};

}  // namespace Common::Mother::Universal::Game

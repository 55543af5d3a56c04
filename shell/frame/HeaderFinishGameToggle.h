#pragma once
// HeaderFinishGameToggle: the header's finish-your-hand notice. A refused change (a hand under way) swaps the
// header's profile area for the notice "Please finish your hand to use this feature." for 3 seconds; a second
// refusal starts the 3 seconds again, and any round state but waiting-for-deal puts the profile back at once.
// A window that covers the header while it is open (the paytables window, where such a change is refused) carries
// a notice of its own, shown and hidden with the header's, so that the player reads it where they pressed.
//
// Lifecycle: enabled -> the toggle of the header, profile shown, notice hidden; disabled -> no toggle.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Common::Mother::Universal::Game {

class HeaderFinishGameToggle : public Engine::Behaviour {
 public:
  static constexpr float kNoticeSeconds = 3.0f;
  static constexpr const char* kNotice = "Please finish your hand to use this feature.";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> profile;
  Engine::Ref<Engine::GameObject> finishHand;
  std::vector<Engine::Ref<Engine::GameObject>> windowNotices;

  static HeaderFinishGameToggle* Instance();
  // Both do nothing without a toggle.
  static void ShowFinishHandPrompt();
  static void HideFinishHandPrompt();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine ShowNotice();
  void ShowProfile(bool show);

  Engine::RoutineHandle promptCoroutine_;
};

}  // namespace Common::Mother::Universal::Game

#pragma once
// PhoneFullScreen: the phone frame in full-screen mode. The frame fits the game beside its fillers and under its
// header, laid out for the room they leave it; in full screen the camera zoom fills the screen with the game, so
// the fillers and the header step aside while the camera is zoomed in (the exit button, outside them, stays) and
// the game takes the whole screen's shape, and both come back as they were when it zooms out. It follows the zoom
// messages that the frame's full-screen and exit buttons broadcast.
//
// Lifecycle: enabled -> listens to SollarinCameraZoomIn / SollarinCameraZoomOut; disabled -> stops listening and
// brings back what stepped aside.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Common::Mobile::Core::AppUI {

class PhoneFullScreen : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> aside;

  bool SteppedAside() const { return !hidden_.empty(); }

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override;

 private:
  void Listen(bool add);
  void StepAside();
  void ComeBack();

  std::vector<Engine::Ref<Engine::GameObject>> hidden_;  // what was shown when it stepped aside
  std::optional<Engine::Vector2> room_;  // the table canvas's view width and height when it stepped aside
};

}  // namespace Common::Mobile::Core::AppUI

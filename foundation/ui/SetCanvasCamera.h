#pragma once
// SetCanvasCamera: gives its canvas the main camera: at wake in a game scene run by itself, and in the full app
// each time a game has finished loading (the shell's UIManagerState::OnGameLoaded, through AppHooks).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::UI {

class SetCanvasCamera : public Engine::Behaviour {
 public:
  static bool FullGame();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Assign();
  Engine::EventHandle gameLoaded_;
};

}  // namespace Common::Core::UI

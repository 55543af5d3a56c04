#pragma once
// AppStartup: the component of the start-up scene (build index 0), which also holds the loader.
//
// Wake: keeps itself alive, and opens the enciphered settings store with this installation's password and salt
// (AppSettingsFile). First frame: starts the start-up routine, one step per frame:
//   1. the device check (an unsupported device gets the incompatible-device alert and start-up ends there);
//      then the deep links, the backend client (its transport and connection check); one frame;
//   2. the ads SDK; one frame;
//   3. the addressable-asset system, waited for (its outcome is not examined);
//   4. two frames;
//   5. the hub, through the loader and the memory-flush scene (or whatever OpenFirstScene opens instead).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Common::Streaming {

class AppStartup : public Engine::Behaviour {
 public:
  static Engine::Routine InitialiseAddressables();
  // What the start-up opens at its end instead of the hub: the desktop app's --scene of an in-game frame opens a
  // game inside that frame, as the hub would. Empty: the hub. Cleared by a statics reset.
  static std::function<void()> OpenFirstScene;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine StartupRoutine();
};

}  // namespace Common::Streaming

#pragma once
// The app's life as the platform reports it: focus, pause (sent to the background) and quit, the debug-build flag
// and the app's identifier.
//
// - The window layer (or a test) reports changes with NotifyFocus, NotifyPause and NotifyQuit; each event is
//   raised only when the state really changes, and quitting at most once.
// - The stored settings are saved after the listeners of a pause and of the quit have run, and the call waits for
//   the saves to land, so what they store on the way out is on the disk when it returns.
// - isDebugBuild follows the build type (NDEBUG off: debug), and tests may set it.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class Application {
 public:
  static bool isDebugBuild();
  static void SetDebugBuild(bool debug);

  static bool isFocused();
  static bool isPaused();
  static bool isQuitting();
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  static Event<bool>& focusChanged();
  static Event<bool>& pauseChanged();
  static Event<>& quitting();

  // The identifier the platform reports for the running app (a store address is built from it).
  static const std::string& identifier();
  static void SetIdentifier(std::string_view identifier);
  static constexpr std::string_view kDefaultIdentifier = "com.quendral.poker";
};

}  // namespace Engine

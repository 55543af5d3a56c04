/*
 * Keeps the app's focus, pause and quit flags, their events, the debug flag and the identifier in
 * one State, created on first use. Each Notify call returns early if nothing changes; otherwise it
 * sets the flag and then raises the event, so a listener that asks sees the new value.
 */
#include "engine/platform/Application.h"

#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"

namespace Engine {

namespace {

struct State {
#ifdef NDEBUG
  bool debug = false;
#else
  bool debug = true;
#endif
  bool focused = false;
  bool paused = false;
  bool quit = false;
  std::string identifier{Application::kDefaultIdentifier};
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> quitting;
};

State& S() {
  static State state;
  return state;
}

// Assigns defaults to the existing object, which drops the listeners but keeps references from the
// event getters valid.
const bool registered = Statics::Register([] { S() = State{}; });

}  // namespace

bool Application::isDebugBuild() { return S().debug; }
void Application::SetDebugBuild(bool debug) { S().debug = debug; }

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }
bool Application::isQuitting() { return S().quit; }

void Application::NotifyFocus(bool focused) {
  // The app starts unfocused, so a first report of false raises nothing.
  if (S().focused == focused) return;
  S().focused = focused;
  S().focusChanged.Raise(focused);
}

void Application::NotifyPause(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  S().pauseChanged.Raise(paused);
  // A paused app may be ended without another word (a phone's background): what it stored must be on the disk
  // first. No frame is waiting here.
  if (paused) {
    Prefs::Save();
    Prefs::Flush();
  }
}

void Application::NotifyQuit() {
  if (S().quit) return;
  // Set before the event, so a listener that calls NotifyQuit again returns at the check above.
  S().quit = true;
  S().quitting.Raise();
  Prefs::Save();
  Prefs::Flush();
}

Event<bool>& Application::focusChanged() { return S().focusChanged; }
Event<bool>& Application::pauseChanged() { return S().pauseChanged; }
Event<>& Application::quitting() { return S().quitting; }

const std::string& Application::identifier() { return S().identifier; }
void Application::SetIdentifier(std::string_view identifier) { S().identifier = std::string(identifier); }

}  // namespace Engine

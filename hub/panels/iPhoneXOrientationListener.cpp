/*
 * Polls the screen orientation and turns changes into an event, with the notch flag and the event
 * held in one static state that outlives any single listener. Awake settles the flag and either
 * starts the polling or destroys the object; Listen then decides which readings are raised.
 */
#include "hub/panels/iPhoneXOrientationListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"

namespace Common::Mobile::iphoneX {

namespace {
struct State {
  bool isIphoneX = false;
  iPhoneXOrientationListener::OnScreenOrientationChangedDelegate changed;
};
State& S() {
  static State state;
  // The static local makes the registration happen once, on the first call; the registered reset
  // clears the flag and drops all listeners.
  static const bool registered = Engine::Statics::Register([] {
    S().isIphoneX = false;
    S().changed.Clear();
  });
  (void)registered;
  return state;
}
}  // namespace

bool iPhoneXOrientationListener::IsIphoneX() { return S().isIphoneX; }

iPhoneXOrientationListener::OnScreenOrientationChangedDelegate& iPhoneXOrientationListener::OnScreenOrientationChanged() {
  return S().changed;
}

bool iPhoneXOrientationListener::IsLandscape(Engine::ScreenOrientation orientation) {
  using O = Engine::ScreenOrientation;
  // AutoRotation counts as landscape too, so a reading of it can be raised like the two fixed
  // sides.
  return orientation == O::LandscapeLeft || orientation == O::LandscapeRight || orientation == O::AutoRotation;
}

void iPhoneXOrientationListener::Awake() {
  lastOrientation = Engine::Screen::orientation();
  if (isIOS && isGenerationX) {
    S().isIphoneX = true;
    InvokeRepeating("Listen", [this] { Listen(); }, 0, kListenInterval);
    Engine::DontDestroyOnLoad(gameObject());
  } else {
    S().isIphoneX = false;
    Engine::Destroy(gameObject());
  }
}

void iPhoneXOrientationListener::Listen() {
  const Engine::ScreenOrientation now = Engine::Screen::orientation();
  // Awake has already stored the current orientation, so init is what lets the first landscape
  // reading through. Started in LandscapeLeft, the first call raises it although it equals
  // lastOrientation; the next call finds init false and returns.
  if (!IsLandscape(now) || (now == lastOrientation && !init)) return;
  OnScreenOrientationChanged().Raise(now);
  lastOrientation = now;
  init = false;
}

}  // namespace Common::Mobile::iphoneX

#pragma once
// iPhoneXOrientationListener: tells the layout helpers when a phone with a notch turns to a landscape side, so
// they can keep content clear of the cut-out. The scene marks the device (isIOS and isGenerationX both set);
// on any other device the listener destroys its object when it wakes and IsIphoneX reads false.
//
// On a marked device it lives for the run and looks at the orientation at once and then every 0.5 seconds:
// the first landscape orientation it sees, and every later change to another landscape one, is raised through
// OnScreenOrientationChanged. Portrait orientations raise nothing and are not remembered, so turning from
// landscape left to portrait and back raises nothing a second time.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/platform/Screen.h"

namespace Common::Mobile::iphoneX {

class iPhoneXOrientationListener : public Engine::Behaviour {
 public:
  static constexpr float kListenInterval = 0.5f;
  using OnScreenOrientationChangedDelegate = Engine::Event<Engine::ScreenOrientation>;

  // ---- set in the scene
  bool isIOS = false;
  bool isGenerationX = false;

  Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::AutoRotation;
  bool init = true;

  static bool IsIphoneX();
  static OnScreenOrientationChangedDelegate& OnScreenOrientationChanged();
  static bool IsLandscape(Engine::ScreenOrientation orientation);

  void Listen();

 protected:
  void Awake() override;
};

}  // namespace Common::Mobile::iphoneX

#pragma once
// ScreenSafeAreaHandler: fits its rect to the device's safe area (phones with notches), and again whenever the
// orientation or the safe area changes (checked every frame). Each ignore flag keeps the named edge where it is:
// ignoreLeft the left, ignoreRight the right, ignoreTop the upper and ignoreBottom the lower edge.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Common::Utility::Layout {

class ScreenSafeAreaHandler : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Canvas> canvas;
  bool ignoreLeft = false;
  bool ignoreRight = false;
  bool ignoreTop = false;
  bool ignoreBottom = false;

  Engine::Ref<Engine::RectTransform> panelSafeArea;
  Engine::ScreenRect currentSafeArea;
  Engine::ScreenOrientation currentOrientation = Engine::ScreenOrientation::AutoRotation;

  void ApplySafeArea();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Common::Utility::Layout

#pragma once
// BurgerMenuScreenSafeAreaHandler: widens the hub's burger menu by the screen's safe-area inset on the right,
// so its entries stay clear of a notch or rounded corner there. It watches the orientation and the safe area
// every frame and, when either changed, measures again at the end of that frame (the canvas has its size by
// then): padding = (1 - (safe x + safe width) / canvas pixel width) x screen width, handed to the menu's
// controller (which makes the panel padding + 520 wide). A safe area reaching the right edge gives 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hub/accounts/BurgerMenuController.h"

class BurgerMenuScreenSafeAreaHandler : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Canvas> canvas;

  Engine::Ref<Engine::RectTransform> panelSafeArea;
  Engine::ScreenRect currentSafeArea;
  Engine::ScreenOrientation currentOrientation = Engine::ScreenOrientation::AutoRotation;
  Engine::Ref<Common::Mother::Universal::App::BurgerMenuController> burgerMenuController;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Routine ApplySafeArea();
};

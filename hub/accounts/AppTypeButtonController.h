#pragma once
// AppTypeButtonController: a button that takes the look of the running edition when it is enabled: the keno
// app's sprites and colour in the keno app, the poker app's in every other. A sprite pair with a missing half,
// or a colour left all zeros, leaves that part of the button as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "foundation/startup/App.h"

namespace Common::Mother::Universal::App {

class AppTypeButtonController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Sprite pokerBtn, kenoBtn, pokerInactiveBtn, kenoInactiveBtn;
  Engine::Color pokerColour{0, 0, 0, 0};
  Engine::Color kenoColour{0, 0, 0, 0};

  Engine::Ref<Engine::Button> btn;

  void Apply(Common::Core::App::AppType appType);

 protected:
  void Awake() override { btn = GetComponent<Engine::Button>(); }
  void OnEnable() override { Apply(Common::Core::App::CurrentAppType); }
};

}  // namespace Common::Mother::Universal::App

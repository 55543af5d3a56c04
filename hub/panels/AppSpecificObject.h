#pragma once
// AppSpecificObject: keeps, when it wakes, only the object of the running edition active (poker app, keno app,
// sales edition); each object may be absent.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/startup/App.h"

namespace Common::Core::AppUI {

class AppSpecificObject : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> qvObject;
  Engine::Ref<Engine::GameObject> vnObject;
  Engine::Ref<Engine::GameObject> orvixObject;

  // The activity for one edition (the running one when the app wakes the component).
  void Apply(App::AppType appType);

 protected:
  void Awake() override { Apply(App::CurrentAppType); }
};

}  // namespace Common::Core::AppUI

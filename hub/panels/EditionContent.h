#pragma once
// EditionContent: the two components that fit a scene to the running edition (poker app, keno app, sales
// edition) when they wake.
//   AppSpecificObject  keeps only the object of the running edition active; each object may be absent.
//   AppSpecificText    shows the poker app's text in the poker app and the keno app's text in every other edition.
#include <string>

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

class AppSpecificText : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string qvText;
  std::string vnText;

  void Apply(App::AppType appType);

 protected:
  void Awake() override { Apply(App::CurrentAppType); }
};

}  // namespace Common::Core::AppUI

#pragma once
// AppTypeActivator: holds the poker app's object and the phone object for whoever reads them; it switches nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Core::AppUI {

class AppTypeActivator : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> qvObject;
  Engine::Ref<Engine::GameObject> mobileObject;
};

}  // namespace Common::Core::AppUI

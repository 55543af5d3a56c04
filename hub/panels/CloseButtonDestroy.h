#pragma once
// CloseButtonDestroy: a click on the button of its own object destroys the target (bound when it wakes).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Core::AppUI {

class CloseButtonDestroy : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> target;

 protected:
  void Awake() override;
};

}  // namespace Common::Core::AppUI

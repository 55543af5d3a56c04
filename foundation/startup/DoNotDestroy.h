#pragma once
// DoNotDestroy: keeps its whole object alive across scene loads from its wake.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Common::Init {

class DoNotDestroy : public Engine::Behaviour {
 protected:
  void Awake() override { Engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Common::Init

#pragma once
// OrvixMotherSetup: marks the sales hub's set-up; the one instance is Instance while it lives.
#include "engine/core/Behaviour.h"
#include "engine/core/InstanceSlot.h"

namespace Common::Orvix {

class OrvixMotherSetup : public Engine::Behaviour {
 public:
  static OrvixMotherSetup* Instance() { return Engine::InstanceSlot<OrvixMotherSetup>::Get(); }

 protected:
  void Awake() override { Engine::InstanceSlot<OrvixMotherSetup>::Set(this); }
  void OnDestroy() override { Engine::InstanceSlot<OrvixMotherSetup>::Release(this); }
};

}  // namespace Common::Orvix

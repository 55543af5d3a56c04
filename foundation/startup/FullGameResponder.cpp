#include "foundation/startup/FullGameResponder.h"

#include "engine/core/GameObject.h"
#include "foundation/InstanceSlot.h"

namespace Common::Init {

using Common::Core::InstanceSlot;

FullGameResponder* FullGameResponder::instance() { return InstanceSlot<FullGameResponder>::Get(); }

void FullGameResponder::Awake() {
  InstanceSlot<FullGameResponder>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void FullGameResponder::OnDestroy() { InstanceSlot<FullGameResponder>::Release(this); }

}  // namespace Common::Init

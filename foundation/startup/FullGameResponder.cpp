/*
 * Holds the shared instance slot from wake to destruction; IsFullGame only tests that slot, so it
 * answers false until the wake has run.
 */
#include "foundation/startup/FullGameResponder.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"

namespace Common::Init {

FullGameResponder* FullGameResponder::instance() { return Engine::InstanceSlot<FullGameResponder>::Get(); }

void FullGameResponder::Awake() {
  Engine::InstanceSlot<FullGameResponder>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void FullGameResponder::OnDestroy() { Engine::InstanceSlot<FullGameResponder>::Release(this); }

}  // namespace Common::Init

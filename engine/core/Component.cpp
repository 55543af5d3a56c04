/*
 * The component calls that need its GameObject or the Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace Engine {

// Only the enabled flag is taken over: a copy starts unattached, not awoken and in no update list.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return gameObject_->transform; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

}  // namespace Engine

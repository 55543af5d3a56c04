/*
 * Answers that Sign in with Apple is unsupported: the flag starts false, and waking, Initialise
 * and a statics reset each set it to false again. Waking also claims the instance slot and keeps
 * the object across scene loads, and destruction gives the slot up.
 */
#include "backend/AppleLoginSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"

namespace Common::Core::API::Apple {

namespace {
bool supported = false;
const bool registered = Engine::Statics::Register([] { supported = false; });
}  // namespace

AppleLoginSystem* AppleLoginSystem::Instance() { return Engine::InstanceSlot<AppleLoginSystem>::Get(); }

bool AppleLoginSystem::Supported() { return supported; }

void AppleLoginSystem::Awake() {
  Engine::InstanceSlot<AppleLoginSystem>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  supported = false;
}

void AppleLoginSystem::OnDestroy() { Engine::InstanceSlot<AppleLoginSystem>::Release(this); }

void AppleLoginSystem::Initialise() { supported = false; }

void AppleLoginSystem::LoginComplete() { loginComplete.Raise(); }

}  // namespace Common::Core::API::Apple

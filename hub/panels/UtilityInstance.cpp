/*
 * Lends non-component code a place to run coroutines: the static entry point fetches or creates
 * the instance, then starts the waiting routine on it.
 */
#include "hub/panels/UtilityInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneManager.h"

namespace Common::Core {

UtilityInstance* UtilityInstance::Instance() {
  if (UtilityInstance* live = Engine::InstanceSlot<UtilityInstance>::Get()) return live;
  if (!Engine::SceneManager::GetActiveScene()) return nullptr;
  auto* made = Engine::GameObject::Create("UtilityInstance")->AddComponent<UtilityInstance>();
  // Nothing else in the class fills the slot, so without this each call would create another
  // object.
  Engine::InstanceSlot<UtilityInstance>::Set(made);
  return made;
}

void UtilityInstance::OnDestroy() { Engine::InstanceSlot<UtilityInstance>::Release(this); }

void UtilityInstance::Utility_WaitForEndOfFrame(std::function<void()> callback) {
  // With no active scene there is no instance, and the callback is dropped without running.
  if (UtilityInstance* utility = Instance()) utility->StartRoutine(utility->WaitForEndOfFrame(std::move(callback)));
}

Engine::Routine UtilityInstance::WaitForEndOfFrame(std::function<void()> callback) {
  co_await Engine::EndOfFrame();
  // Calling an empty std::function would throw, hence the test.
  if (callback) callback();
}

}  // namespace Common::Core

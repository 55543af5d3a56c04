/*
 * Delays callbacks by seconds or to the end of the frame. DelayAction leaves the running of its
 * routine to the caller, while WaitForEndOfFrame starts its routine on a shared runner object.
 */
#include "keno/display/KenoUtilities.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"

namespace Keno {

namespace {

// Runs end-of-frame callbacks for code that is not a component (the keno states).
class KenoEndOfFrame : public Engine::Behaviour {
 public:
  // Awake registers the new component in the instance slot, which is how later calls find it
  // instead of making another.
  static KenoEndOfFrame* Get() {
    if (KenoEndOfFrame* runner = Engine::InstanceSlot<KenoEndOfFrame>::Get()) return runner;
    Engine::GameObject* object = Engine::GameObject::Create("KenoEndOfFrame");
    Engine::DontDestroyOnLoad(object);
    return object->AddComponent<KenoEndOfFrame>();
  }

  // The callback is held by value in the routine, so it is still there after the wait.
  static Engine::Routine RunAtEndOfFrame(std::function<void()> callback) {
    co_await Engine::EndOfFrame();
    if (callback) callback();
  }

 protected:
  void Awake() override { Engine::InstanceSlot<KenoEndOfFrame>::Set(this); }
  void OnDestroy() override { Engine::InstanceSlot<KenoEndOfFrame>::Release(this); }
};

}  // namespace

Engine::Routine KenoUtilities::DelayAction(float delaySeconds, std::function<void()> callback) {
  co_await Engine::Seconds(delaySeconds);
  if (callback) callback();
}

void KenoUtilities::WaitForEndOfFrame(std::function<void()> callback) {
  KenoEndOfFrame* runner = KenoEndOfFrame::Get();
  runner->StartRoutine(KenoEndOfFrame::RunAtEndOfFrame(std::move(callback)));
}

}  // namespace Keno

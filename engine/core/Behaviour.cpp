#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

Behaviour::~Behaviour() {
  // The engine stops a component's work before freeing it; this covers a component freed some other way.
  if (routineCount_ > 0) RoutineScheduler::StopAllOf(*this);
  // From here on the object is a plain Component, as a cast would find.
  behaviour_ = false;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Behaviour::StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }
bool Behaviour::IsRoutineRunning(RoutineHandle handle) const { return RoutineScheduler::IsRunning(handle); }

void Behaviour::Invoke(std::string_view name, std::function<void()> call, float delay) {
  RoutineScheduler::AddDelayedCall(*this, std::string(name), std::move(call), delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, std::function<void()> call, float delay, float rate) {
  if (rate <= 0) {
    Log::Error("InvokeRepeating '", name, "': the repeat rate must be greater than 0");
    return;
  }
  RoutineScheduler::AddDelayedCall(*this, std::string(name), std::move(call), delay, rate);
}

void Behaviour::CancelInvoke() { RoutineScheduler::CancelDelayedCalls(*this, nullptr); }

void Behaviour::CancelInvoke(std::string_view name) {
  const std::string key(name);
  RoutineScheduler::CancelDelayedCalls(*this, &key);
}

bool Behaviour::IsInvoking() const { return RoutineScheduler::HasDelayedCall(*this, nullptr); }

bool Behaviour::IsInvoking(std::string_view name) const {
  const std::string key(name);
  return RoutineScheduler::HasDelayedCall(*this, &key);
}

}  // namespace Engine

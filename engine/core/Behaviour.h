#pragma once
// Behaviour: a component that runs routines and delayed calls (see Routine.h for the waits).
// - Routines stop when the object is deactivated or destroyed; disabling the component alone does not stop them.
// - Delayed calls (Invoke, InvokeRepeating) run on game time (a time scale of 0 holds them), go on while the
//   component is disabled or its object inactive, and end with CancelInvoke or when the component is destroyed.
//   A call may carry a name so that it can be cancelled or asked after alone, as the app does by method name.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = true; }
  Behaviour(const Behaviour& other) : Component(other) { behaviour_ = true; }
  ~Behaviour() override;

  // Runs the routine up to its first wait; refused with a warning when the object is not active.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  void Invoke(std::function<void()> call, float delay) { Invoke({}, std::move(call), delay); }
  void Invoke(std::string_view name, std::function<void()> call, float delay);
  void InvokeRepeating(std::string_view name, std::function<void()> call, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 private:
  friend class RoutineScheduler;
  int routineCount_ = 0;
};

}  // namespace Engine

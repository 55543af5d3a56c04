#pragma once
// Animator: plays an AnimatorController on its object, stepped in the frame's animation phase.
//
// Timing contract (what the games wait on):
// - A state entered by Play, or by a transition on a parameter change, starts at the time of that frame; its
//   clip ends (clipEnded) in the first frame at or after that time + length / (speed × state speed), and again at
//   each loop of a looping state. State-enter (stateEntered) is raised as the state is entered.
// - Exit-time transitions happen at their exact point and hand the rest of the frame to the next state.
// - Parameter transitions are looked at after the frame's advance; a trigger stays set until a transition uses it.
// - Disabling the animator (or its object) puts it back to the default state and parameters, unless
//   keepStateOnDisable; values set while it is inactive are kept for when it wakes.
// Unknown states and parameters are warned about once each and otherwise ignored.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  bool unscaledTime = false;
  bool keepStateOnDisable = false;

  Event<const std::string&> stateEntered;
  Event<const std::string&> clipEnded;
  Event<const std::string&> animationEvent;

  // Enters the state at once, at that normalised time (layer: 0 or -1; the stand-in has one layer).
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  const std::string& currentState() const { return current_; }
  bool IsInState(std::string_view state) const { return current_ == state; }
  // Plays of the current state so far (past 1 once a non-looping clip has ended).
  float normalizedTime() const;
  float currentStateLength() const;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Back to the default state and parameter values.
  void Rebind();

  // The animation phase.
  void Step(double dt);
  static void StepAll(double gameDelta, double realDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  Value* Param(std::string_view name, AnimatorParameterType type);
  const Value* Param(std::string_view name) const;
  void Warn(std::string_view what, std::string_view name) const;
  void EnsureInitialized();
  void Enter(const AnimatorState& state, double elapsedSeconds);
  const AnimatorState* State() const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  const AnimatorTransition* ImmediateTransition() const;
  const AnimatorTransition* ExitTransitionAt(double elapsed) const;
  double NextExitPoint(double after) const;
  void RaisePassed(const AnimatorState& s, double from, double to);
  void Sample();

  std::unordered_map<std::string, Value> params_;
  std::string current_;
  double elapsed_ = 0;      // seconds of clip time in the current state (not wrapped)
  int enteredFrame_ = -1;
  bool initialized_ = false;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace Engine

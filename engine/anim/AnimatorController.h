#pragma once
// The state machine an Animator plays: named states with clip lengths, parameters, and transitions that fire on
// parameter conditions and/or once a state has played to its exit time. Scene builders make one and share it
// between animators (it is never changed while they play):
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("doPlay", AnimatorParameterType::Bool);
//   c->AddState("Hidden", 1, true);
//   c->AddState("Reveal", 0.5f);
//   c->AddState("Shown", 1, true);
//   c->AddTransition("Hidden", "Reveal").When("doPlay", AnimatorConditionMode::If);
//   c->AddTransition("Reveal", "Shown").AtExitTime(1);
//   c->AddTransition("Shown", "Hidden").When("doPlay", AnimatorConditionMode::IfNot);
//
// Transitions are instant (no blending). The first state added is the default unless defaultState names one.
// The references the Add calls return are for chaining at once (a later Add may move them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  float length = 1;        // seconds of one play of the clip at speed 1
  bool loop = false;
  float speed = 1;
  // Clip events: (seconds into the clip, name), raised as the play head passes them (each loop).
  std::vector<std::pair<float, std::string>> events;
  // Shows the clip at a point (0..1 of one play); optional, for scenes that animate their objects this way.
  std::function<void(GameObject& object, float normalizedTime)> sample;

  AnimatorState& Event(float atSeconds, std::string name) {
    events.emplace_back(atSeconds, std::move(name));
    return *this;
  }
};

struct AnimatorTransition {
  std::string from;        // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;      // normalised time of the source state (1 = one full play)
  bool canTransitionToSelf = false;   // any-state transitions only

  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  // Fires on a trigger (consumed by the transition).
  AnimatorTransition& OnTrigger(std::string trigger) { return When(std::move(trigger), AnimatorConditionMode::If); }
  AnimatorTransition& AtExitTime(float normalizedTime = 1) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

class AnimatorController {
 public:
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorParameter> parameters;

  AnimatorState& AddState(std::string name, float length, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
  const AnimatorState* DefaultState() const;
};

}  // namespace Engine

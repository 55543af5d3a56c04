/*
 * Plays the states of a controller: it moves time through the current state, raises that state's
 * events and follows transitions. StepAll calls Step for the enabled animators; Step first spends
 * the frame's time, cut at exit points, then takes the transitions that rest on conditions alone,
 * then samples the pose. Play, the transitions and the default state all go through Enter.
 * Listeners run in the middle of a step and may call back in, so Step compares the current state
 * again after raising events.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Slack in seconds for comparing times, so that rounding in the sums does not push a point just
// out of reach.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxTransitionsPerStep = 16;   // a ring of instant transitions must not hang the frame
}  // namespace

void Animator::Warn(std::string_view what, std::string_view name) const {
  const std::string key = std::string(what) + ":" + std::string(name);
  // Lookups can fail on each frame; the set lets a pair such as "parameter:Speed" be logged once
  // per animator.
  if (!warned_.insert(key).second) return;
  Log::Warning("Animator on '", gameObject() ? gameObject()->name() : std::string(), "': no ", what, " '", name, "'");
}

void Animator::Awake() { EnsureInitialized(); }

void Animator::OnEnable() {
  EnabledComponents<Animator>::Add(this);
  AnimationSystem::EnsureInstalled();
  EnsureInitialized();
}

void Animator::OnDisable() {
  EnabledComponents<Animator>::Remove(this);
  // Without keepStateOnDisable the next enable starts afresh, with default parameters and the
  // default state.
  if (!keepStateOnDisable) {
    initialized_ = false;
    params_.clear();
    current_.clear();
  }
}

void Animator::EnsureInitialized() {
  // Without a controller nothing is marked as done, so a later call from Step, Play or a setter
  // tries again once one is set.
  if (initialized_ || !controller) return;
  // Set before Enter below: a stateEntered listener that sets a parameter comes back here and must
  // not start a second initialisation.
  initialized_ = true;
  // Values set before the first wake stay; every other parameter takes its default.
  for (const AnimatorParameter& p : controller->parameters) {
    if (params_.contains(p.name)) continue;
    params_[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
  }
  if (current_.empty())
    if (const AnimatorState* s = controller->DefaultState()) Enter(*s, 0);
}

void Animator::Rebind() {
  params_.clear();
  current_.clear();
  initialized_ = false;
  EnsureInitialized();
}

const AnimatorState* Animator::State() const { return controller ? controller->FindState(current_) : nullptr; }

bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state); }

float Animator::currentStateLength() const {
  const AnimatorState* s = State();
  return s ? s->length : 0;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = State();
  if (!s) return 0;
  // Not wrapped or capped: 2.5 seconds into a state of 1 second gives 2.5, looping or not. A state
  // without length counts as finished.
  return s->length > 0 ? static_cast<float>(elapsed_ / s->length) : 1.0f;
}

// Name and time are set before the event, so a listener sees the new state. If it plays another
// one, the Sample below looks the state up again and poses that one.
void Animator::Enter(const AnimatorState& state, double elapsedSeconds) {
  current_ = state.name;
  elapsed_ = std::max(0.0, elapsedSeconds);
  stateEntered.Raise(current_);
  Sample();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // The layer is only warned about; the state still plays.
  if (layer > 0) Warn("layer", std::to_string(layer));
  EnsureInitialized();
  const AnimatorState* s = controller ? controller->FindState(state) : nullptr;
  if (!s) {
    Warn("state", state);
    return;
  }
  // A start at 0.25 of a state of 2 seconds sets 0.5 seconds. Events before that point are not
  // raised, since only Step raises them.
  Enter(*s, static_cast<double>(std::max(0.0f, normalizedTime)) * s->length);
  // Only Play marks the frame. A state entered by an exit transition goes on with the time left in
  // the same step.
  enteredFrame_ = Time::frameCount();
}

// ------------------------------------------------------------------------------------------ parameters

Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type) {
  EnsureInitialized();
  auto it = params_.find(std::string(name));
  if (it == params_.end()) {
    // Before the controller is known (a builder setting values), keep them for when it is.
    if (!controller) return &(params_[std::string(name)] = Value{type});
    Warn("parameter", name);
    return nullptr;
  }
  // The type asked for shapes only a new entry; an existing one is returned as it is.
  return &it->second;
}

// Unlike the setters' lookup this one does not initialise, so a read before the first wake warns
// and the getters give false or 0.
const Animator::Value* Animator::Param(std::string_view name) const {
  auto it = params_.find(std::string(name));
  if (it == params_.end()) {
    Warn("parameter", name);
    return nullptr;
  }
  return &it->second;
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Param(name, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Param(name, AnimatorParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Param(name, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Param(name);
  return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Param(name, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Param(name);
  return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Param(name, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Param(name);
  return v ? v->f : 0;
}

// ------------------------------------------------------------------------------------------ transitions

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold. An empty list passes, which lets an exit-time transition fire on
  // time alone.
  for (const AnimatorCondition& c : t.conditions) {
    auto it = params_.find(c.parameter);
    if (it == params_.end()) {
      Warn("parameter", c.parameter);
      return false;
    }
    const Value& v = it->second;
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v.b; break;
      case AnimatorConditionMode::IfNot: ok = !v.b; break;
      case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
      case AnimatorConditionMode::Less: ok = number < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Only triggers are used up; a Bool that let the transition through stays set and can do so again.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == AnimatorParameterType::Trigger)
      it->second.b = false;
}

// Any-state transitions first, then those of the current state, each in the order they were added.
const AnimatorTransition* Animator::ImmediateTransition() const {
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller->transitions) {
      // An empty source name marks an any-state transition; pass 0 takes these and pass 1 those
      // that name the current state.
      const bool any = t.from.empty();
      if ((pass == 0) != any || t.hasExitTime) continue;
      if (!any && t.from != current_) continue;
      // Without this, a Bool that stays true would enter the same state again and again.
      if (any && t.to == current_ && !t.canTransitionToSelf) continue;
      if (t.conditions.empty()) continue;   // a transition with neither conditions nor exit time never fires
      if (ConditionsHold(t)) return &t;
    }
  }
  return nullptr;
}

const AnimatorTransition* Animator::ExitTransitionAt(double elapsed) const {
  const AnimatorState* s = State();
  if (!s) return nullptr;
  for (const AnimatorTransition& t : controller->transitions) {
    if (!t.hasExitTime || t.from != current_) continue;
    // The exit time is a fraction of the length: 0.75 of 2 seconds is reached at 1.5. The elapsed
    // time is not wrapped, so in a looping state the point stays passed and the conditions are
    // tried again on later steps.
    if (elapsed + kEpsilon < static_cast<double>(t.exitTime) * s->length) continue;
    if (ConditionsHold(t)) return &t;
  }
  return nullptr;
}

// The nearest exit point still ahead, whatever its conditions, so that Step stops there to test
// them. Infinity when there is none, which leaves the step uncut.
double Animator::NextExitPoint(double after) const {
  const AnimatorState* s = State();
  double next = std::numeric_limits<double>::infinity();
  if (!s) return next;
  for (const AnimatorTransition& t : controller->transitions) {
    if (!t.hasExitTime || t.from != current_) continue;
    const double at = static_cast<double>(t.exitTime) * s->length;
    if (at > after + kEpsilon) next = std::min(next, at);
  }
  return next;
}

void Animator::RaisePassed(const AnimatorState& s, double from, double to) {
  if (to <= from) return;
  const double len = s.length;
  if (len <= 0) return;
  const std::string name = s.name;   // a listener may change state; report what was passed
  // Clip events and clip ends in time order, loop by loop.
  const double lastLoop = s.loop ? std::floor((to - kEpsilon) / len) : 0;
  // For a looping clip of 1 second going from 0.9 to 2.2, k runs from 0 to 2: an event at 0.1 is
  // raised for 1.1 and 2.1, and the end for 1 and 2. A clip that doesn't loop has only k = 0, so
  // nothing more comes once it is past its end.
  for (double k = std::floor(from / len); k <= lastLoop; k += 1) {
    const double base = k * len;
    for (const auto& [at, event] : s.events) {
      const double when = base + at;
      const bool atStart = when == 0 && from == 0;   // an event at 0 fires as the clip starts
      if ((when > from + kEpsilon || atStart) && when <= to + kEpsilon) animationEvent.Raise(event);
    }
    const double end = base + len;
    if (end > from + kEpsilon && end <= to + kEpsilon) clipEnded.Raise(name);
  }
}

void Animator::Sample() {
  const AnimatorState* s = State();
  if (!s || !s->sample || !gameObject()) return;
  const double len = s->length;
  float t = 1;
  // A looping state wraps, so 2.5 seconds of a 1 second clip samples at 0.5; others hold the last
  // pose. A state without length samples at 1.
  if (len > 0) t = s->loop ? static_cast<float>(std::fmod(elapsed_, len) / len) : static_cast<float>(std::min(1.0, elapsed_ / len));
  s->sample(*gameObject(), t);
}

void Animator::Step(double dt) {
  EnsureInitialized();
  if (!controller || current_.empty()) return;
  if (enteredFrame_ == Time::frameCount()) return;   // entered this frame: its time starts with the next one

  double remaining = std::max(0.0, dt);   // real seconds still to play
  for (int guard = 0; guard < kMaxTransitionsPerStep; ++guard) {
    const AnimatorState* s = State();
    if (!s) return;
    if (const AnimatorTransition* t = ExitTransitionAt(elapsed_)) {
      // Used up before Enter, so a trigger that a stateEntered listener sets again is kept.
      ConsumeTriggers(*t);
      if (const AnimatorState* next = controller->FindState(t->to)) Enter(*next, 0);
      continue;
    }
    const double rate = static_cast<double>(speed) * s->speed;
    // A speed of zero or less stops time here, which also keeps the division below from a zero
    // rate. Transitions on conditions are still tried afterwards.
    if (remaining <= 0 || rate <= 0) break;
    const double target = elapsed_ + remaining * rate;
    const double stop = std::min(target, NextExitPoint(elapsed_));
    const double from = elapsed_;
    elapsed_ = stop;
    // Converts played time back to real time: at rate 2 with 0.1 seconds left and an exit point
    // 0.05 ahead, 0.025 is used and 0.075 remains for the next state.
    remaining = stop >= target ? 0 : remaining - (stop - from) / rate;
    RaisePassed(*s, from, stop);
    if (current_ != s->name) continue;   // a listener played another state
    if (stop >= target) break;
  }
  // Several may follow one another in one frame, so a chain of states can be crossed without
  // showing those between for a frame.
  for (int guard = 0; guard < kMaxTransitionsPerStep; ++guard) {
    const AnimatorTransition* t = ImmediateTransition();
    if (!t) break;
    ConsumeTriggers(*t);
    if (const AnimatorState* next = controller->FindState(t->to)) Enter(*next, 0);
  }
  // The time loop moves elapsed_ without sampling, so the pose is brought up to date here.
  Sample();
}

void Animator::StepAll(double gameDelta, double realDelta) {
  // A copy kept between frames (taken out while in use, for a step that steps the animators again).
  thread_local std::vector<Animator*> kept;
  std::vector<Animator*> animators = std::move(kept);
  EnabledComponents<Animator>::Live(animators);
  for (Animator* a : animators) {
    // Each is looked up again: an earlier one's listener may have disabled or destroyed it.
    if (!EnabledComponents<Animator>::Contains(a)) continue;
    // An animator on unscaled time keeps its pace when game time is slowed or stopped.
    a->Step(a->unscaledTime ? realDelta : gameDelta);
  }
  kept = std::move(animators);
}

}  // namespace Engine

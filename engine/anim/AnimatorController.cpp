/*
 * Builds and searches the state machine held in plain vectors. The Add calls append an element and
 * hand it back for chaining; the lookups scan in insertion order, so where names repeat the first
 * one added wins.
 */
#include "engine/anim/AnimatorController.h"

namespace Engine {

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
  AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions.push_back(std::move(t));
  return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  parameters.push_back(std::move(p));
  return parameters.back();
}

// The pointer goes into the states vector, so a later AddState may leave it dangling.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// A defaultState that matches no state falls back to the first one, so null means there are no
// states.
const AnimatorState* AnimatorController::DefaultState() const {
  if (!defaultState.empty())
    if (const AnimatorState* s = FindState(defaultState)) return s;
  return states.empty() ? nullptr : &states.front();
}

}  // namespace Engine

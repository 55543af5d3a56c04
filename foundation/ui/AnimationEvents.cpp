/*
 * Keeps handlers in two maps by name, lasting and one-shot, which Trigger runs in turn, and relays
 * pointer presses through one static event shared by all listeners.
 */
#include "foundation/ui/AnimationEvents.h"

#include "engine/core/Statics.h"

namespace Common::Core::Animation {

void AnimationEventEmitter::On(const std::string& name, std::function<void()> action) {
  _events[name].push_back(std::move(action));
}

void AnimationEventEmitter::OnOnce(const std::string& name, std::function<void()> action) {
  _onceEvents[name].push_back(std::move(action));
}

void AnimationEventEmitter::Trigger(const std::string& name) {
  // Copies: a handler may add handlers of its own name while it runs.
  if (auto lasting = _events.find(name); lasting != _events.end()) {
    const auto handlers = lasting->second;
    for (const auto& handler : handlers)
      if (handler) handler();
  }
  // Looked up only after the lasting handlers have run, so a one-shot handler that one of them
  // adds for this name still runs in this same call.
  if (auto once = _onceEvents.find(name); once != _onceEvents.end()) {
    const auto handlers = once->second;
    for (const auto& handler : handlers)
      if (handler) handler();
  }
  _onceEvents.erase(name);
}

}  // namespace Common::Core::Animation

namespace Common::Core {

Engine::Event<> UIPointerDownListener::OnPointerDownFired;

namespace {
// The event is static and outlives the objects that subscribe to it, so its handlers are cleared
// through the statics registry.
const bool registered = Engine::Statics::Register([] { UIPointerDownListener::OnPointerDownFired.Clear(); });
}  // namespace

void UIPointerDownListener::OnPointerDown(Engine::PointerEventData&) { OnPointerDownFired.Raise(); }

}  // namespace Common::Core

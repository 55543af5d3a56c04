#pragma once
// UIEvent<Args...>: the listener list of a control (Button.onClick, Toggle.onValueChanged ...).
// - Persistent listeners are the scene's wiring (set by the builder): Instantiate copies them, and
//   RemoveAllListeners leaves them in place.
// - Runtime listeners are those code adds while the game runs: they stay with the object they were added to
//   (a copy starts without them) and RemoveAllListeners removes them.
// Invoke runs the persistent listeners, then the runtime ones, each in the order added; changes during an
// Invoke take effect from the next one.
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
  UIEvent& operator=(const UIEvent& other) {
    persistent_ = other.persistent_;
    runtime_.Clear();
    return *this;
  }

  EventHandle AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
  void RemoveListener(EventHandle handle) { runtime_.Remove(handle); }
  void RemoveAllListeners() { runtime_.Clear(); }

  EventHandle AddPersistentListener(Listener listener) { return persistent_.Add(std::move(listener)); }
  void RemovePersistentListener(EventHandle handle) { persistent_.Remove(handle); }

  size_t ListenerCount() const { return persistent_.Count() + runtime_.Count(); }
  size_t RuntimeListenerCount() const { return runtime_.Count(); }

  void Invoke(Args... args) const {
    persistent_.Raise(args...);
    runtime_.Raise(args...);
  }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace Engine

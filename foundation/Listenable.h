#pragma once
// Listenable<T>: a value that tells its subscribers whenever it is set (the progressive meters keep their amounts
// in one). Setting stores first, then calls every OnChange subscriber in the order they subscribed, with the new
// value. There is no comparison with the old value: setting the same value again notifies again. A subscriber
// that sets the value from inside a notification is notified of that change at once (nested); the subscribers
// after it in the outer notification still receive the outer value. Main thread only.
#include <utility>

#include "engine/core/Event.h"

namespace Common::Core {

template <class T>
class Listenable {
 public:
  using OnChangeHandler = typename Engine::Event<const T&>::Listener;

  Listenable() = default;
  // The initial value is stored without notifying anyone.
  explicit Listenable(T value) : _val(std::move(value)) {}

  const T& Value() const { return _val; }

  void SetValue(T value) {
    _val = value;
    OnChange.Raise(value);  // the local copy: a nested set must not change what the later subscribers receive
  }

  Engine::Event<const T&> OnChange;

 private:
  T _val{};
};

}  // namespace Common::Core

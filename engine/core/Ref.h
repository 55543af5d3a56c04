#pragma once
// Ref<T>: a weak link to an engine object. It reads as empty once the object has been destroyed (at the end of
// the frame of its Destroy), so routines, tweens and callbacks that hold one end quietly when their target goes.
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// T may be incomplete where a Ref<T> member is declared (components that link to each other); it must be
// complete where the Ref is made from a pointer or read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : id_(other.id()) {}

  T* Get() const {
    static_assert(std::is_base_of_v<Object, T> || std::is_same_v<Object, T>, "Ref<T> needs an engine Object");
    return static_cast<T*>(ObjectRegistry::Find(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace Engine

#pragma once
// InstanceSlot<T>: the class-wide Instance of a component, the one that woke (or was enabled) last. It is cleared
// when that component goes (not when an older one does) and at a statics reset.
//
//   void Awake() override { InstanceSlot<Loader>::Set(this); }
//   void OnDestroy() override { InstanceSlot<Loader>::Release(this); }
//   static Loader* Instance() { return InstanceSlot<Loader>::Get(); }
#include "engine/core/Statics.h"

namespace Engine {

template <class T>
class InstanceSlot {
 public:
  static T* Get() { return Slot(); }
  static void Set(T* instance) { Slot() = instance; }
  // Empties the slot only while it still holds this instance.
  static void Release(const T* instance) {
    if (Slot() == instance) Slot() = nullptr;
  }

 private:
  static T*& Slot() {
    static T* slot = nullptr;
    static const bool registered = Engine::Statics::Register([] { slot = nullptr; });
    (void)registered;
    return slot;
  }
};

}  // namespace Engine

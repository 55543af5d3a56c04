#pragma once
// Object: the base of everything a scene holds (game objects, components, scenes). Each object has an id made of a
// slot index and a generation in the object registry; a Ref<T> keeps that id, never a raw pointer, and reads as
// empty once the object is gone (the slot's generation moves on when the object is freed).
#include <cstdint>
#include <functional>

namespace Engine {

struct ObjectId {
  uint32_t index = 0;       // 0 is never a live slot
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  // A copy is a new object with an identity of its own (cloning copies values, never ids).
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

// The table behind every Ref: slot index -> (object, generation).
//
// Find runs behind every Ref dereference (thousands per frame), so it is inline and reads a plain pointer and
// size: both are zero before the first object is made (constant-initialised, so static objects of any file may
// be made in any order) and Add keeps them pointing at the owning vector's storage. Slot 0 holds no object, so
// a default ObjectId finds nothing without a test of its own.
class ObjectRegistry {
 public:
  static Object* Find(ObjectId id) {
    if (id.index >= size_) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // Asks the memory for a slot, or for the object itself, ahead of a Find: a walk over many objects otherwise
  // waits for each of them in turn.
  static void PrefetchSlot(ObjectId id) {
    if (id.index < size_) __builtin_prefetch(&slots_[id.index]);
  }
  static void PrefetchObject(ObjectId id) {
    if (const Object* object = Find(id)) __builtin_prefetch(object);
  }

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);

  static inline const Slot* slots_ = nullptr;
  static inline uint32_t size_ = 0;
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectId> {
  size_t operator()(Engine::ObjectId id) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(id.generation) << 32) | id.index);
  }
};

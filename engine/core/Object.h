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
class ObjectRegistry {
 public:
  static Object* Find(ObjectId id);

 private:
  friend class Object;
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectId> {
  size_t operator()(Engine::ObjectId id) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(id.generation) << 32) | id.index);
  }
};

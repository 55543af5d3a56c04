#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// Slot 0 stays empty so that a default ObjectId never finds anything.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
}  // namespace

Object::Object() : id_(ObjectRegistry::Add(this)) {}
Object::Object(const Object&) : id_(ObjectRegistry::Add(this)) {}
Object::~Object() { ObjectRegistry::Remove(id_); }

ObjectId ObjectRegistry::Add(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  ++slots[id.index].generation;
  FreeSlots().push_back(id.index);
}

Object* ObjectRegistry::Find(ObjectId id) {
  const auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace Engine

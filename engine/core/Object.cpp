/*
 * Gives each object its registry slot on construction and takes it back on destruction. Freed
 * slots are reused, last freed first, before the table grows.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {
// Slot 0 stays empty so that a default ObjectId never finds anything.
template <class Slot>
std::vector<Slot>& SlotVector() {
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
  auto& slots = SlotVector<Slot>();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
    // The vector may have moved: Find reads through these.
    slots_ = slots.data();
    size_ = static_cast<uint32_t>(slots.size());
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
  auto& slots = SlotVector<Slot>();
  // A stale id changes nothing here, so a slot can't enter the free list twice for one object.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  // Once {5, 1} is removed, the next Add returns {5, 2}, and a Ref still holding {5, 1} finds
  // nothing.
  ++slots[id.index].generation;
  FreeSlots().push_back(id.index);
}

}  // namespace Engine

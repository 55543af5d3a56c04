#pragma once
// ComponentAs<T>(component): a dynamic_cast that remembers whether the component is a T. GetComponent, the draw
// walk, the raycast and the layout pass look at every component of the UI several times a frame, and
// dynamic_cast across the multiply-inherited controls (a Button is a Component and five handler interfaces)
// costs more than the rest of the walk.
//
// Layout: each class asked about gets a bit the first time (CastBit<T>); the component keeps the answers in its
// own memo (Component::CastMemo, two 64-bit masks and the dynamic type they hold for), so a repeated question is
// a load and a bit test. Past 64 classes the answers are kept per dynamic type in a table instead, as facts about
// types never change while the program runs.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine {

namespace ComponentCastDetail {

constexpr int kMemoBits = 64;

inline int NextBit() {
  static int next = 0;
  return next++;
}

template <class T>
int CastBit() {
  static const int bit = NextBit();
  return bit;
}

// The answer for this dynamic type, asked once per type (the table past the memo's bits).
template <class T>
bool IsByTable(Component* component) {
  static std::unordered_map<const std::type_info*, bool> isT;
  auto [it, inserted] = isT.try_emplace(&typeid(*component), false);
  if (inserted) it->second = dynamic_cast<T*>(component) != nullptr;
  return it->second;
}

template <class T>
bool Is(Component* component) {
  const int bit = CastBit<T>();
  if (bit >= kMemoBits) return IsByTable<T>(component);
  Component::CastMemo& memo = component->castMemo();
  const std::type_info* type = &typeid(*component);
  if (memo.type != type) memo = {type, 0, 0};
  const uint64_t mask = uint64_t{1} << bit;
  if (!(memo.known & mask)) {
    memo.known |= mask;
    if (dynamic_cast<T*>(component) != nullptr) memo.is |= mask;
  }
  return (memo.is & mask) != 0;
}

}  // namespace ComponentCastDetail

template <class T>
T* ComponentAs(Component* component) {
  if (!component || !ComponentCastDetail::Is<T>(component)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
  else return dynamic_cast<T*>(component);
}

template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace Engine

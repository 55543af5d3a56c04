#pragma once
// ComponentAs<T>(component): a dynamic_cast that remembers, per dynamic type, whether that type is a T. The draw
// walk, the raycast and the layout pass look at every component of the UI every frame, and dynamic_cast across
// the multiply-inherited controls (a Button is a Component and five handler interfaces) costs more than the rest
// of the walk. The memo holds facts about types, which never change while the program runs.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  // Keyed by the type_info object itself: hashing a pointer is cheap, and should one type have two type_info
  // objects (two shared libraries) it merely gets two entries.
  static std::unordered_map<const std::type_info*, bool> isT;
  auto [it, inserted] = isT.try_emplace(&typeid(*component), false);
  if (inserted) it->second = dynamic_cast<T*>(component) != nullptr;
  if (!it->second) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
  else return dynamic_cast<T*>(component);
}

template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace Engine

#pragma once
// KenoSpotOverlay: how both keno boards put a mark, hit or drawn picture on a spot: a new copy of the template as
// the spot's child, centred and of the spot's size; the spot's previous overlay is destroyed. Spots are found among
// a board's children and ordered by the number in their names (every non-digit dropped).
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Poker::GlendorKeno {

class KenoSpotOverlay {
 public:
  // The number in a name ("Spot17" -> 17); 0 without digits.
  static int NumberIn(std::string_view name);
  // The children of `board` with a component T, ordered by the number in their names.
  template <class T>
  static std::vector<Engine::Ref<T>> SpotsOf(Engine::GameObject& board);
  // A copy of `overlay` on `spot` in place of `previous` (destroyed); answers the copy.
  static Engine::GameObject* Place(const Engine::Prefab& overlay, Engine::GameObject& spot, Engine::Ref<Engine::GameObject>& previous);
  static void Remove(Engine::Ref<Engine::GameObject>& previous);
};

template <class T>
std::vector<Engine::Ref<T>> KenoSpotOverlay::SpotsOf(Engine::GameObject& board) {
  std::vector<std::pair<int, T*>> found;
  for (const auto& child : board.children()) {
    if (T* spot = child->template GetComponent<T>(); spot != nullptr && NumberIn(child->name()) > 0) {
      found.emplace_back(NumberIn(child->name()), spot);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Engine::Ref<T>> spots;
  for (const auto& [number, spot] : found) spots.emplace_back(spot);
  return spots;
}

}  // namespace Poker::GlendorKeno

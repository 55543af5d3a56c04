#pragma once
// Hierarchy order: the order a walk from the live roots meets objects (live scenes in their order, roots and
// children in sibling order, a parent before its children). A system that keeps a short list of the few objects
// it cares about (enabled canvases, layout groups) sorts that list into this order instead of walking every
// object of the scene each frame to find them.
#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// The object's place in that order: its scene's index among liveScenes, then the sibling index of each object
// from its root down. A parent's key is a prefix of its children's, so keys compare lexicographically.
std::vector<int> HierarchyKey(const GameObject& object, const std::vector<Scene*>& liveScenes);
// The same key appended to `out` (a caller sorting every frame keeps one buffer for all its keys).
void AppendHierarchyKey(const GameObject& object, const std::vector<Scene*>& liveScenes, std::vector<int>& out);
std::vector<Scene*> LiveScenesInOrder();
void LiveScenesInOrder(std::vector<Scene*>& out);

// A stable sort that allocates nothing for the short lists sorted every frame (std::stable_sort takes a
// buffer each time): an insertion sort up to a few dozen items, std::stable_sort beyond.
template <class T, class Less>
void StableSortInPlace(std::vector<T>& items, Less less) {
  constexpr size_t kInsertionLimit = 48;
  if (items.size() > kInsertionLimit) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  for (size_t i = 1; i < items.size(); ++i) {
    for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
  }
}

// Sorts items (stable) into the hierarchy order of objectOf(item). The keys and the reordering live in buffers
// kept between calls: the canvases are sorted on every raycast and every draw, and that must not allocate.
template <class T, class ObjectOf>
void SortIntoHierarchyOrder(std::vector<T>& items, ObjectOf objectOf) {
  if (items.size() < 2) return;
  struct Scratch {
    std::vector<Scene*> scenes;
    std::vector<int> keys;
    std::vector<std::pair<size_t, size_t>> spans;  // each item's key in `keys`: start, length
    std::vector<size_t> order;
    std::vector<T> sorted;
  };
  // Taken out while in use: a nested sort (from objectOf) finds it empty and works with buffers of its own.
  thread_local Scratch kept;
  Scratch s = std::move(kept);
  LiveScenesInOrder(s.scenes);
  s.keys.clear();
  s.spans.clear();
  s.order.clear();
  for (T& item : items) {
    const size_t start = s.keys.size();
    AppendHierarchyKey(*objectOf(item), s.scenes, s.keys);
    s.spans.emplace_back(start, s.keys.size() - start);
    s.order.push_back(s.order.size());
  }
  const auto key = [&s](size_t i) {
    const auto [start, length] = s.spans[i];
    return std::pair(s.keys.begin() + static_cast<std::ptrdiff_t>(start), s.keys.begin() + static_cast<std::ptrdiff_t>(start + length));
  };
  StableSortInPlace(s.order, [&key](size_t a, size_t b) {
    const auto [aBegin, aEnd] = key(a);
    const auto [bBegin, bEnd] = key(b);
    return std::lexicographical_compare(aBegin, aEnd, bBegin, bEnd);
  });
  s.sorted.clear();
  for (size_t i : s.order) s.sorted.push_back(std::move(items[i]));
  for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(s.sorted[i]);
  s.sorted.clear();
  kept = std::move(s);
}

}  // namespace Engine

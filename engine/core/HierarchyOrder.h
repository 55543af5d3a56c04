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
std::vector<Scene*> LiveScenesInOrder();

// Sorts items (stable) into the hierarchy order of objectOf(item).
template <class T, class ObjectOf>
void SortIntoHierarchyOrder(std::vector<T>& items, ObjectOf objectOf) {
  if (items.size() < 2) return;
  const std::vector<Scene*> scenes = LiveScenesInOrder();
  std::vector<std::pair<std::vector<int>, T>> keyed;
  keyed.reserve(items.size());
  for (T& item : items) keyed.emplace_back(HierarchyKey(*objectOf(item), scenes), std::move(item));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

}  // namespace Engine

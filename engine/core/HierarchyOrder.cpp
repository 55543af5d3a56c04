/*
 * Builds hierarchy keys by climbing from an object to its root; the caller passes in the live
 * scenes, so one fetched list can serve a whole sort.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {

std::vector<Scene*> LiveScenesInOrder() { return SceneManager::LiveScenes(); }
void LiveScenesInOrder(std::vector<Scene*>& out) { SceneManager::LiveScenes(out); }

void AppendHierarchyKey(const GameObject& object, const std::vector<Scene*>& liveScenes, std::vector<int>& out) {
  const size_t start = out.size();
  for (const GameObject* go = &object; go; go = go->parent()) out.push_back(go->GetSiblingIndex());
  // An object outside the live scenes sorts after all of them.
  const auto scene = std::find(liveScenes.begin(), liveScenes.end(), object.scene());
  out.push_back(static_cast<int>(scene - liveScenes.begin()));
  // Reverses only what this call appended, as out may already hold other keys: sibling 2 under
  // root 1 in scene 0 was pushed as 2, 1, 0 and becomes 0, 1, 2.
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

std::vector<int> HierarchyKey(const GameObject& object, const std::vector<Scene*>& liveScenes) {
  std::vector<int> key;
  AppendHierarchyKey(object, liveScenes, key);
  return key;
}

}  // namespace Engine

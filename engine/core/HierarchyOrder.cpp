#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {

std::vector<Scene*> LiveScenesInOrder() { return SceneManager::LiveScenes(); }

std::vector<int> HierarchyKey(const GameObject& object, const std::vector<Scene*>& liveScenes) {
  std::vector<int> key;
  for (const GameObject* go = &object; go; go = go->parent()) key.push_back(go->GetSiblingIndex());
  // An object outside the live scenes sorts after all of them.
  const auto scene = std::find(liveScenes.begin(), liveScenes.end(), object.scene());
  key.push_back(static_cast<int>(scene - liveScenes.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace Engine

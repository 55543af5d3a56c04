#pragma once
// Scene: a set of root objects built by a registered builder. A scene is live once its build has finished (and
// the kept scene always is); only objects of live scenes wake, update and take part in searches.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class Scene final : public Object {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene() override;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return live_; }
  bool isLive() const { return live_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

  // A new root object; during the build it waits for the build to end before it wakes.
  GameObject* CreateRoot(std::string name);
  // The object at a path, "Root/Panel/Button", active or not; a first name no root has matches at any depth.
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Lifecycle;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine

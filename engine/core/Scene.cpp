/*
 * Owns a scene's root objects, creates new ones and resolves slash-separated paths to objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::CreateRoot(std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = root.get();
  raw->scene_ = this;
  roots_.push_back(std::move(root));
  // The root must already have its scene and its place in roots_ here, since the activity refresh
  // depends on the scene being live.
  GameObject::HierarchyChanged();
  Lifecycle::RefreshActivity(*raw);
  return raw;
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // "Panel/Button" splits into "Panel" and "Button". Without a slash, substr takes the whole path.
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  // No root of that name: the first name may be a nested object's.
  GameObject* found = nullptr;
  for (const auto& r : roots_) {
    r->Walk([&](GameObject& go) {
      // Walk goes on after a match, so this test keeps the first one found.
      if (found != nullptr || &go == r.get() || go.name() != first) return;
      found = slash == std::string_view::npos ? &go : go.Find(path.substr(slash + 1));
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

}  // namespace Engine

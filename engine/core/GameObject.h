#pragma once
// GameObject: a named node of a scene with a transform, components and children. Its parent (or, for a root, its
// scene) owns it; everything else links to it by Ref.
//
// Activity: an object is active in hierarchy when it and all its parents are active and it lies in a live scene
// (a loaded scene or the kept one; a scene being built or a template being filled is not live yet). Becoming
// active in hierarchy wakes and enables its components (see Component.h); the walk goes parent first, then the
// children in sibling order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class RectTransform;

class GameObject final : public Object {
  // What the walks of every frame read of each object sits first, beside the transform, so that an object costs
  // them one or two cache lines (a table holds thousands of objects, too many to stay in a core's cache).
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  uint32_t componentsVersion_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;

 public:
  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A new root object in the active scene (made at run time: live at once).
  static GameObject* Create(std::string name);
  // A new child (live, and active if this is, at once; within a build it waits for the build to finish).
  GameObject* CreateChild(std::string name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform transform;

  // --- hierarchy
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under a new parent (nullptr: a root of its scene), keeping its components and children.
  // With worldPositionStays the world position and scale are kept, else the local values.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;
  // The object at a relative path of child names ("Panel/Button"), active or not; nullptr if none.
  GameObject* Find(std::string_view path) const;
  // The path from the scene root, "Root/Panel/Button".
  std::string Path() const;
  // The same into `out` (replaced), whose buffer a caller that asks often keeps.
  void PathInto(std::string& out) const;

  // --- world placement (2D: rotation about z)
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  // --- components
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on with every change of the component list or of a component's destroy mark: a system that derives
  // facts from an object's components (the UI walk's parts) keeps them with this number and derives them again
  // once it differs.
  uint32_t componentsVersion() const { return componentsVersion_; }
  // Adds a copy of another object's component (Instantiate's step); nullptr when that type can't be copied.
  Component* CloneComponentFrom(const Component& original);

  // --- global search over the live scenes (active objects only, as the app's engine does)
  // A name, or a path when it holds '/' (from a root of its first name, else as Scene::Find: at any depth).
  static GameObject* FindInScenes(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Moves on with every change of any object's place in a hierarchy (a child made, moved, reordered or taken
  // out, an object destroyed): a system that keeps the walk order of a tree from one frame to the next (the UI
  // walks) keeps it with this number and walks the tree again once it differs.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }

  // Visits this object and its descendants, parent first (active ones only unless includeInactive).
  template <class F> void Walk(F&& visit, bool includeInactive = true);
  static std::vector<GameObject*> LiveRoots();

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class SceneManager;
  Component* AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
  // The list that owns this object: its parent's children, or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // Takes this object out of the list that owns it and hands over its ownership (empty when no list holds it).
  std::unique_ptr<GameObject> TakeFromOwner();
  // The first live component that is a T, by the component walk GetComponent does.
  template <class T> T* FirstLiveComponent() const;
  // The component list or a component's destroy mark changed: the remembered rect transform is asked again.
  void ComponentsChanged() {
    rectTransformKnown_ = false;
    ++componentsVersion_;
  }

  static void HierarchyChanged() { ++hierarchyVersion_; }
  static inline uint64_t hierarchyVersion_ = 0;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent<RectTransform> is asked at every level of every rect sync (the parent's rect), many thousand
  // times a frame on a table of cards; the answer is remembered until the components change (ComponentsChanged).
  mutable Component* rectTransform_ = nullptr;
  mutable bool rectTransformKnown_ = false;
};

// Queues an object or component for destruction at the end of the frame (after delay seconds of game time).
void Destroy(Object* object, float delay = 0);
inline void Destroy(Ref<GameObject> object, float delay = 0) { Destroy(object.Get(), delay); }
// Destroys at once: for tear-down code that must not wait for the frame's end.
void DestroyImmediate(Object* object);
// Moves a root object (or the root of the given object) to the kept scene, which no single load unloads.
void DontDestroyOnLoad(GameObject* object);

// Maps objects of an original tree to their clones while Instantiate remaps references.
class CloneMap {
 public:
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (Object* clone = Find(ref.id())) ref = Ref<T>(static_cast<T*>(clone));
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (auto& r : refs) Remap(r);
  }
  Object* Find(ObjectId original) const;
  void Add(ObjectId original, Object* clone) { pairs_.push_back({original, clone}); }

 private:
  struct Pair {
    ObjectId original;
    Object* clone;
  };
  std::vector<Pair> pairs_;
};

// A template filled by a builder, as a prefab is: Instantiate makes the root, runs the builder on it while it is
// not yet live, then attaches it, so the builder's values are in place before anything wakes.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

// Copies an object with its components (copy-constructed; each clone's OnCloned remaps its references) and its
// children. The copy is named "<name>(Clone)", as the app's engine names it; with no parent it becomes a root of
// the active scene.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

// ---------------------------------------------------------------- templates

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
  Component::Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>)
    cloner = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), cloner));
}

template <class T>
T* GameObject::FirstLiveComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyQueued_) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, RectTransform>) {
    if (!rectTransformKnown_) {
      rectTransform_ = FirstLiveComponent<T>();
      rectTransformKnown_ = true;
    }
    return static_cast<T*>(rectTransform_);
  } else {
    return FirstLiveComponent<T>();
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyQueued_) out.push_back(t);
  return out;
}

template <class F>
void GameObject::Walk(F&& visit, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return;
  visit(*this);
  // Index loop: the visitor may add children; they are visited too.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->Walk(
      [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : LiveRoots())
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : LiveRoots())
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Shows or hides the object a reference names, when it is still there (a scene wires many optional parts).
inline void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Engine

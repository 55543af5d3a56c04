/*
 * Builds, moves, searches and copies the tree of game objects. Each object is owned by one sibling
 * list, its parent's children or its scene's roots, and moving it hands that ownership from one
 * list to another. World placement is not stored but worked out from the chain of parents on each
 * request. Changes to the tree end with a refresh of the activity through Lifecycle, once the
 * links are in place. Copies and prefabs are first put together in a staging scene and attached
 * when complete, so their callbacks meet a finished tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace {
// Turns around the z axis and leaves z as it is: (1, 0) turned by 90 degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The sum of the z angles up to the root. Null gives 0, which SetParent relies on when an object
// becomes a root.
float WorldRotation(const GameObject* go) {
  float z = 0;
  for (; go; go = go->parent()) z += go->transform.localEulerAngles.z;
  return z;
}

// Per axis; a zero divisor gives 0 rather than infinity, so a flattened parent can't poison its children.
Vector3 DividedOrZero(Vector3 a, Vector3 b) {
  auto divided = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {divided(a.x, b.x), divided(a.y, b.y), divided(a.z, b.z)};
}

// Where an object made without a parent goes: the active scene, or a new one before any scene exists.
Scene& ActiveOrNewScene() {
  Scene* scene = SceneManager::GetActiveScene();
  return scene ? *scene : *SceneManager::CreateScene("Untitled");
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The parts are views into the path and
// must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

Scene& StagingScene() {
  // Templates are filled here, outside every live scene, so nothing wakes before the template is attached.
  static Scene* staging = new Scene("(template staging)", -1);
  return *staging;
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() {
  HierarchyChanged();
  // A component's destructor that looks for the rect transform walks the list, as it did before the memo.
  ComponentsChanged();
}

GameObject* GameObject::Create(std::string name) { return ActiveOrNewScene().CreateRoot(std::move(name)); }

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  children_.push_back(std::move(child));
  HierarchyChanged();
  // Comes last, as the refresh may run callbacks, which then find the child linked to its parent
  // and scene.
  Lifecycle::RefreshActivity(*raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::RefreshActivity(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (go == ancestor) return true;
  return false;
}

// The order matters: the world values are read under the old parent, the object changes lists, the
// local values are worked out under the new parent, and only then is the activity refreshed.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Only an object with children can be above another one (a card face moved between rows has none).
  if (newParent && (newParent == this || (!children_.empty() && newParent->IsChildOf(this)))) {
    Log::Error("SetParent: '", name_, "' can't become a child of its own descendant '", newParent->name_, "'");
    return;
  }
  // Only kept placements need the world values (each walks up the whole chain).
  const Vector3 worldPosition = worldPositionStays ? position() : Vector3{};
  const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3{};
  const float worldRotation = worldPositionStays ? WorldRotation(this) : 0.0f;

  // Must run before parent_ changes, since the old list is found through it. Until the push_back
  // below, this pointer alone keeps the object alive.
  std::unique_ptr<GameObject> owned = TakeFromOwner();
  if (!owned) return;

  parent_ = newParent;
  // Without a new parent the object becomes a root of the scene it is already in.
  Scene* newScene = newParent ? newParent->scene_ : scene_;
  // The whole subtree changes scene, as each object keeps its own scene pointer.
  if (newScene != scene_) Walk([&](GameObject& go) { go.scene_ = newScene; });
  Siblings().push_back(std::move(owned));
  HierarchyChanged();

  if (worldPositionStays) {
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5; likewise a world rotation
    // of 90 under a parent turned by 30 becomes 60.
    transform.localScale = DividedOrZero(worldScale, parentScale);
    transform.localEulerAngles.z = worldRotation - WorldRotation(newParent);
    SetPosition(worldPosition);
  }
  Lifecycle::RefreshActivity(*this);
}

// Needs a parent or a scene; TakeFromOwner checks for an object that has neither.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
  if (!parent_ && !scene_) return nullptr;
  auto& siblings = Siblings();
  // From the back: what moves or goes is most often what was added last (a copy placed under a template's
  // parent and moved on at once).
  auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& s) { return s.get() == this; });
  if (it == siblings.rend()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // The base of a reverse iterator lies one past its element, so the iterator is advanced first to
  // erase the slot just emptied.
  siblings.erase(std::next(it).base());
  HierarchyChanged();
  return owned;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the place after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // From the back: what is moved into place is most often what was just added (a card face laid beside its
  // button).
  auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& s) { return s.get() == this; });
  if (it == siblings.rend()) return;
  const auto from = siblings.begin() + (std::prev(it.base()) - siblings.begin());
  // Out-of-range values go to the nearest end: -5 means first, 99 means last.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // One pass instead of an erase and an insert: the others keep their order.
  if (to < from)
    std::rotate(to, from, from + 1);
  else if (from < to)
    std::rotate(from, from + 1, to + 1);
  if (to != from) HierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

// Takes the first child of each name and never backtracks: if two children are called "A" and only
// the second holds "B", then "A/B" finds nothing. Inactive objects count too, and an empty path
// gives this object itself, which FindInScenes uses.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  for (std::string_view part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path;
  PathInto(path);
  return path;
}

// Recurses to the root first, so the names are appended from the top down. The root's assign
// replaces whatever the buffer held.
void GameObject::PathInto(std::string& out) const {
  if (!parent_) {
    out.assign(name_);
    return;
  }
  parent_->PathInto(out);
  out += '/';
  out += name_;
}

// Scales the local position, rotates it, then adds the parent's position: (1, 0) under a parent at
// (10, 0), scaled by 2 and turned by 90 degrees, lands at (10, 2).
Vector3 GameObject::position() const {
  if (!parent_) return transform.localPosition;
  const Vector3 scaled = Vector3::Scale(transform.localPosition, parent_->lossyScale());
  return parent_->position() + Rotate(scaled, WorldRotation(parent_));
}

// Undoes position() in reverse order: (10, 2) under that same parent becomes (0, 2), then (2, 0),
// then (1, 0). Where the parent's scale is 0 on an axis, the local value becomes 0.
void GameObject::SetPosition(Vector3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  const Vector3 offset = Rotate(world - parent_->position(), -WorldRotation(parent_));
  transform.localPosition = DividedOrZero(offset, parent_->lossyScale());
}

// A plain product per axis; rotations between the levels are not taken into account.
Vector3 GameObject::lossyScale() const {
  Vector3 s = transform.localScale;
  for (const GameObject* go = parent_; go; go = go->parent_) s = Vector3::Scale(s, go->transform.localScale);
  return s;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->cloner_ = cloner;
  components_.push_back(std::move(component));
  ComponentsChanged();
  // The owner, the cloner and the list entry are set before this, because a component added to an
  // active object wakes at once and may look for its object or its siblings.
  Lifecycle::ComponentAttached(*raw);
  return raw;
}

std::vector<GameObject*> GameObject::LiveRoots() {
  std::vector<GameObject*> roots;
  for (Scene* scene : SceneManager::LiveScenes())
    for (const auto& root : scene->roots_) roots.push_back(root.get());
  return roots;
}

// A name with a slash is searched in two passes: first with its first part as a root, then with
// that part as an object further down. A plain name takes the first match in the walk.
GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (GameObject* root : LiveRoots()) {
      if (root->name_ != parts[0] || !root->activeInHierarchy_) continue;
      std::string rest;
      // "A/B/C" leaves "B/C/", whose last slash Find ignores. When only one part is left, the rest
      // is empty and Find returns the root itself.
      for (size_t i = 1; i < parts.size(); ++i) rest.append(parts[i]).append("/");
      GameObject* found = root->Find(rest);
      if (found && found->activeInHierarchy_) return found;
    }
    std::string rest;
    for (size_t i = 1; i < parts.size(); ++i) rest.append(parts[i]).append("/");
    GameObject* nested = nullptr;
    for (GameObject* root : LiveRoots()) {
      root->Walk(
          [&](GameObject& go) {
            // The root is skipped because the first pass has tried it; once a match is held, the
            // remaining visits do nothing.
            if (nested != nullptr || &go == root || go.name_ != parts[0]) return;
            GameObject* found = rest.empty() ? &go : go.Find(rest);
            if (found && found->activeInHierarchy_) nested = found;
          },
          false);
      if (nested != nullptr) return nested;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* root : LiveRoots()) {
    root->Walk(
        [&](GameObject& go) {
          if (!found && go.name_ == nameOrPath) found = &go;
        },
        false);
    if (found) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* root : LiveRoots())
    root->Walk(
        [&](GameObject& go) {
          if (go.tag_ == tag) out.push_back(&go);
        },
        false);
  return out;
}

// ------------------------------------------------------------------------------------------------ free functions

void Destroy(Object* object, float delay) { Lifecycle::QueueDestroy(object, delay); }
void DestroyImmediate(Object* object) { Lifecycle::DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Scenes hold roots only, so the whole tree around the object is kept, not just the object.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  Lifecycle::MoveRootToScene(*root, *SceneManager::KeptScene());
}

// Null means that the original was not part of the copied tree, or was a component that could not
// be copied.
Object* CloneMap::Find(ObjectId original) const {
  for (const auto& p : pairs_)
    if (p.original == original) return p.clone;
  return nullptr;
}

namespace {
// Copies an object, then its components, then its children, in their original order. The map and
// the clone list fill up along the way for the OnCloned calls that follow.
GameObject* CloneInto(const GameObject& source, GameObject* parent, Scene& scene, CloneMap& map,
                      std::vector<Component*>& clones) {
  GameObject* copy = parent ? parent->CreateChild(source.name()) : scene.CreateRoot(source.name());
  copy->SetTag(source.tag());
  copy->SetLayer(source.layer());
  copy->transform = source.transform;
  if (!source.activeSelf()) copy->SetActive(false);
  map.Add(source.id(), copy);
  for (const auto& c : source.components()) {
    Component* clone = copy->CloneComponentFrom(*c);
    if (!clone) continue;
    map.Add(c->id(), clone);
    clones.push_back(clone);
  }
  for (const auto& child : source.children()) CloneInto(*child, copy, scene, map, clones);
  return copy;
}

GameObject* Attach(GameObject& root, GameObject* parent) {
  // Leaving the staging scene is what can wake the tree. The local placement is kept, so a copy
  // sits under its new parent as the template sat under its own.
  if (parent)
    root.SetParent(parent, false);
  else
    Lifecycle::MoveRootToScene(root, ActiveOrNewScene());
  return &root;
}
}  // namespace

Component* GameObject::CloneComponentFrom(const Component& original) {
  if (!original.cloner_) {
    Log::Error("Instantiate: a component of '", original.name(), "' can't be copied; the clone goes without it");
    return nullptr;
  }
  // The cloner is handed on so that the clone can be copied in turn.
  return AttachComponent(std::unique_ptr<Component>(original.cloner_(original)), original.cloner_);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<Component*> clones;
  GameObject* root = CloneInto(original, nullptr, StagingScene(), map, clones);
  root->SetName(original.name() + "(Clone)");
  // Runs after the whole tree is copied, so that references between any two parts can be remapped,
  // and before Attach, so that Awake sees the copy's own parts.
  for (Component* c : clones) c->OnCloned(map);
  return Attach(*root, parent);
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
  GameObject* root = StagingScene().CreateRoot(prefab.name);
  // The build runs in the staging scene, so components it adds early wait for the rest. A prefab
  // without a build gives a bare object.
  if (prefab.build) prefab.build(*root);
  return Attach(*root, parent);
}

}  // namespace Engine

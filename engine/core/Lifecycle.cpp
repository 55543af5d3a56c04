#include "engine/core/Lifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct DelayedDestroy {
  ObjectId id;
  double due;
};

std::vector<ObjectId> destroyQueue;
std::vector<DelayedDestroy> delayedDestroys;

const bool registered = Statics::Register([] { Lifecycle::Clear(); });

std::string TypeName(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : raw;
}

// An exception from app code is logged and the frame goes on, as the engine the app was written for does.
template <class F>
void Guarded(Component& c, const char* callback, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(TypeName(c), ".", callback, " on '", c.name(), "' threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
  }
}

}  // namespace

// A component whose type keeps the empty Update and LateUpdate of Component has nothing to do in the frame's
// update passes; most of a card table's components (rects, images, texts) are such, and calling their empty
// callbacks was most of the passes' cost. The final overrider is read from the object itself (GCC's bound
// member function extension), so the answer follows the dynamic type; other compilers keep every component.
bool Lifecycle::TakesFrameCalls(Component& c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
  using Callback = void (*)(Component*);
  // A plain component shows the base callbacks (made once, never attached, kept to the end).
  static Component* const plain = new Component;
  static const Callback baseUpdate = reinterpret_cast<Callback>(plain->*(&Component::Update));
  static const Callback baseLateUpdate = reinterpret_cast<Callback>(plain->*(&Component::LateUpdate));
  return reinterpret_cast<Callback>(c.*(&Component::Update)) != baseUpdate ||
         reinterpret_cast<Callback>(c.*(&Component::LateUpdate)) != baseLateUpdate;
#pragma GCC diagnostic pop
#else
  (void)c;
  return true;
#endif
}

Lifecycle::SlotList& Lifecycle::Updates() {
  static SlotList list(&Component::updateSlot_);
  return list;
}

Lifecycle::SlotList& Lifecycle::Starts() {
  static SlotList list(&Component::startSlot_);
  return list;
}

// ------------------------------------------------------------------------------------------------ lists

void Lifecycle::AddTo(SlotList& list, Component& c) {
  int& slot = c.*list.slot;
  if (slot >= 0) return;
  slot = static_cast<int>(list.items.size());
  list.items.push_back(&c);
}

void Lifecycle::RemoveFrom(SlotList& list, Component& c) {
  int& slot = c.*list.slot;
  if (slot < 0) return;
  list.items[static_cast<size_t>(slot)] = nullptr;
  ++list.holes;
  slot = -1;
  // Squeezing the list on every removal made a scene that switches off hundreds of objects at once quadratic;
  // once the holes are half the list, one squeeze pays for all the removals that made them.
  if (list.holes * 2 > list.items.size()) Compact(list);
}

void Lifecycle::Compact(SlotList& list) {
  if (list.holes == 0 || list.walking) return;
  size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->*list.slot = static_cast<int>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = 0;
}

// ------------------------------------------------------------------------------------------------ activity

bool Lifecycle::ShouldBeActive(const GameObject& go) {
  if (!go.activeSelf_ || go.destroyQueued_ || !go.scene_ || !go.scene_->live_) return false;
  return !go.parent_ || go.parent_->activeInHierarchy_;
}

void Lifecycle::RefreshActivity(GameObject& go) {
  const bool active = ShouldBeActive(go);
  if (active == go.activeInHierarchy_) return;
  if (active)
    Activate(go);
  else
    Deactivate(go);
}

void Lifecycle::Enable(Component& c) {
  c.onEnableCalled_ = true;
  if (TakesFrameCalls(c)) AddTo(Updates(), c);
  if (!c.started_) AddTo(Starts(), c);
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
  c.onEnableCalled_ = false;
  // Most components switched off (a card face's image and rect) are in neither list.
  if (c.updateSlot_ >= 0) RemoveFrom(Updates(), c);
  if (c.startSlot_ >= 0) RemoveFrom(Starts(), c);
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

bool Lifecycle::WakeAndEnable(Component& c) {
  const GameObject& go = *c.gameObject_;
  if (!c.awoken_ && !c.destroyQueued_) {
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    if (!go.activeInHierarchy_) return false;
  }
  if (c.enabled_ && !c.onEnableCalled_ && !c.destroyQueued_) Enable(c);
  return go.activeInHierarchy_;
}

void Lifecycle::Activate(GameObject& go) {
  go.activeInHierarchy_ = true;
  // Index loops: a callback may add components or children; those added to an active object wake on their own.
  const size_t componentCount = go.components_.size();
  for (size_t i = 0; i < componentCount && i < go.components_.size(); ++i)
    if (!WakeAndEnable(*go.components_[i])) return;
  for (size_t i = 0; i < go.children_.size(); ++i) {
    RefreshActivity(*go.children_[i]);
    if (!go.activeInHierarchy_) return;
  }
}

void Lifecycle::Deactivate(GameObject& go) {
  go.activeInHierarchy_ = false;
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.onEnableCalled_) Disable(c);
    if (c.behaviour_) RoutineScheduler::StopAllOf(static_cast<Behaviour&>(c));
  }
  for (size_t i = 0; i < go.children_.size(); ++i) RefreshActivity(*go.children_[i]);
}

void Lifecycle::ComponentAttached(Component& c) {
  if (c.gameObject_->activeInHierarchy_) WakeAndEnable(c);
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  GameObject* go = c.gameObject_;
  if (!go || !go->activeInHierarchy_ || !c.awoken_) return;
  if (enabled && !c.onEnableCalled_ && !c.destroyQueued_)
    Enable(c);
  else if (!enabled && c.onEnableCalled_)
    Disable(c);
}

// ------------------------------------------------------------------------------------------------ frame walks

void Lifecycle::RunStarts() {
  auto& list = Starts();
  ++list.walking;
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (!c) continue;
    RemoveFrom(list, *c);
    if (c->started_) continue;
    c->started_ = true;
    Guarded(*c, "Start", [&] { c->Start(); });
  }
  --list.walking;
  Compact(list);
}

void Lifecycle::RunUpdatePass(const char* callbackName, void (Component::*callback)()) {
  auto& list = Updates();
  ++list.walking;
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (c && c->started_) Guarded(*c, callbackName, [&] { (c->*callback)(); });
  }
  --list.walking;
  Compact(list);
}

void Lifecycle::RunUpdates() { RunUpdatePass("Update", &Component::Update); }
void Lifecycle::RunLateUpdates() { RunUpdatePass("LateUpdate", &Component::LateUpdate); }

// ------------------------------------------------------------------------------------------------ destruction

void Lifecycle::QueueDestroy(Object* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    delayedDestroys.push_back({object->id(), Time::timeAsDouble() + delay});
    return;
  }
  destroyQueue.push_back(object->id());
}

void Lifecycle::StopOwnedWork(Component& c) {
  if (c.behaviour_) {
    auto& b = static_cast<Behaviour&>(c);
    RoutineScheduler::StopAllOf(b);
    RoutineScheduler::CancelDelayedCalls(b, nullptr);
  }
}

void Lifecycle::MarkDying(GameObject& go) {
  go.destroyQueued_ = true;
  for (auto& child : go.children_) MarkDying(*child);
}

void Lifecycle::CallOnDestroy(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    c.destroyQueued_ = true;
    go.ComponentsChanged();
    StopOwnedWork(c);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  for (size_t i = 0; i < go.children_.size(); ++i) CallOnDestroy(*go.children_[i]);
}

void Lifecycle::DestroyNow(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    MarkDying(*go);
    RefreshActivity(*go);  // OnDisable over the subtree
    CallOnDestroy(*go);
    // Unlinked and freed here with its subtree: every Ref into it reads as empty from now on.
    const std::unique_ptr<GameObject> freed = go->TakeFromOwner();
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    GameObject* go = c->gameObject_;
    if (c->onEnableCalled_) Disable(*c);
    c->destroyQueued_ = true;
    if (go) go->ComponentsChanged();
    StopOwnedWork(*c);
    if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!go) return;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == c) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        go->ComponentsChanged();
        break;
      }
    }
    return;
  }
  Log::Warning("Destroy: only game objects and components can be destroyed");
}

void Lifecycle::ProcessDestroyQueue() {
  const double now = Time::timeAsDouble();
  for (size_t i = 0; i < delayedDestroys.size();) {
    if (delayedDestroys[i].due <= now + 1e-6) {
      destroyQueue.push_back(delayedDestroys[i].id);
      delayedDestroys.erase(delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; those go in this same pass.
  for (size_t i = 0; i < destroyQueue.size(); ++i) DestroyNow(ObjectRegistry::Find(destroyQueue[i]));
  destroyQueue.clear();
}

void Lifecycle::MoveRootToScene(GameObject& root, Scene& scene) {
  if (root.parent_) root.SetParent(nullptr);
  if (root.scene_ == &scene) return;
  std::unique_ptr<GameObject> owned = root.TakeFromOwner();
  if (!owned) return;
  root.Walk([&](GameObject& go) { go.scene_ = &scene; });
  scene.roots_.push_back(std::move(owned));
  GameObject::HierarchyChanged();
  RefreshActivity(root);
}

void Lifecycle::Clear() {
  for (SlotList* list : {&Updates(), &Starts()}) *list = SlotList(list->slot);
  destroyQueue.clear();
  delayedDestroys.clear();
}

}  // namespace Engine

#pragma once
// Component: a piece of behaviour or data attached to a GameObject.
//
// Lifecycle contract (the frame loop in Runtime keeps it):
// - When its object becomes active in a live scene (built, loaded, instantiated, attached, SetActive(true)), each
//   component in component order gets Awake (once in its life), then OnEnable if it is enabled. Parents go
//   before their children. A component added to an active live object wakes and enables at once; one added to an
//   inactive object or during a scene build waits for its object's activation.
// - Start runs once, just before the component's first Update: on the next frame's start step (also when it
//   was made during a frame). A component disabled before its Start gets it when it is next enabled.
// - Update and LateUpdate run every frame while the component is enabled and its object active in hierarchy.
// - SetEnabled(false) runs OnDisable and stops Update; the object's routines go on. Deactivating the object runs
//   OnDisable on its enabled components and those of its active children, and stops their routines.
// - Destroy is deferred to the end of the frame: OnDisable (if enabled and active), then OnDestroy (if it woke);
//   from then on every Ref to it reads as empty.
// An exception escaping a callback is logged as an error and the frame goes on (the engine never crashes on one).
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class GameObject;
class CloneMap;
class Lifecycle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in a live scene.
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Called on a clone made by Instantiate after the whole copied tree exists: remap Refs that pointed into the
  // original tree (map.Remap(ref)) so that a copied template points at its own parts, as the original did.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

  // What ComponentAs (engine/core/ComponentCast.h) learned about this component's type, one bit per asked-for
  // class: `known` says the question was answered, `is` holds the answer. It belongs to the dynamic type it was
  // learned for (`type`): while a base constructor or destructor runs the type differs, and the memo starts over.
  struct CastMemo {
    const std::type_info* type = nullptr;
    uint64_t known = 0;
    uint64_t is = 0;
  };
  CastMemo& castMemo() const { return castMemo_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Behaviour;
  using Cloner = Component* (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // between its OnEnable and OnDisable
  bool destroyQueued_ = false;
  // Set while the object is a Behaviour (its constructors and destructor keep it): deactivating a table of
  // cards asks every component whether it may own routines, and a flag answers that without a cast.
  bool behaviour_ = false;
  int updateSlot_ = -1;          // index in the frame loop's update list, -1 when not in it
  int startSlot_ = -1;           // index in the pending-start list
  mutable CastMemo castMemo_;
};

}  // namespace Engine

#pragma once
// The engine's bookkeeping of component callbacks: activation walks, the update and start lists, and the destroy
// queue. Walks over the lists take the length they had when the walk began and skip emptied slots, so objects
// added or removed during a walk take part from the next walk; the lists are compacted after the walk.
#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;

class Lifecycle {
 public:
  // Recomputes whether the object is active in hierarchy and runs the wake/enable or disable walk over its
  // subtree when that changed.
  static void RefreshActivity(GameObject& object);
  static void ComponentAttached(Component& component);
  static void SetEnabled(Component& component, bool enabled);

  static void QueueDestroy(Object* object, float delay);
  static void DestroyNow(Object* object);
  // Moves a root object to another scene's roots (kept scene, template staging, active scene).
  static void MoveRootToScene(GameObject& root, Scene& scene);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void ProcessDestroyQueue();

  static void Clear();

 private:
  // The update list and the start list: each component keeps its index in the list in its own member (`slot`),
  // so removal is one store; emptied slots are squeezed out after each walk, or once they are half the list.
  struct SlotList {
    explicit SlotList(int Component::*slot_) : slot(slot_) {}
    int Component::*slot;
    std::vector<Component*> items;
    int walking = 0;
    size_t holes = 0;
  };
  static SlotList& Updates();
  static SlotList& Starts();
  // Awake (once in its life) and OnEnable (when enabled) of a component whose object is active; false when one
  // of them switched the object off, which ends the activation walk.
  static bool WakeAndEnable(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
  static void Activate(GameObject& go);
  static void Deactivate(GameObject& go);
  static void MarkDying(GameObject& go);
  static void CallOnDestroy(GameObject& go);
  static void StopOwnedWork(Component& c);
  static void AddTo(SlotList& list, Component& c);
  static void RemoveFrom(SlotList& list, Component& c);
  static void Compact(SlotList& list);
  // One walk of the update list (Update or LateUpdate) over the components that have started.
  static void RunUpdatePass(const char* callbackName, void (Component::*callback)());
  static bool ShouldBeActive(const GameObject& go);
  // False when the component's type overrides neither Update nor LateUpdate: it stays out of the update list.
  static bool TakesFrameCalls(Component& c);
};

}  // namespace Engine

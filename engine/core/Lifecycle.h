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

  static size_t UpdateListSize();
  static void Clear();

 private:
  struct SlotList {
    std::vector<Component*> items;
    int walking = 0;
    bool holes = false;
  };
  static SlotList& Updates();
  static SlotList& Starts();
  static void Enable(Component& c);
  static void Disable(Component& c);
  static void Activate(GameObject& go);
  static void Deactivate(GameObject& go);
  static void MarkDying(GameObject& go);
  static void CallOnDestroy(GameObject& go);
  static void StopOwnedWork(Component& c);
  static void AddToUpdates(Component& c);
  static void RemoveFromUpdates(Component& c);
  static void AddToStarts(Component& c);
  static void RemoveFromStarts(Component& c);
  static void CompactUpdates();
  static void CompactStarts();
  static bool ShouldBeActive(const GameObject& go);
};

}  // namespace Engine

#pragma once
// ObjectPool and ObjectPoolManager: scene objects made from templates are recycled instead of destroyed and made
// anew. The manager keeps one pool per template (its own child object "<template> Pool") and remembers, for every
// object it ever handed out, the pool it belongs to.
//
// CreatePooled hands out the oldest waiting copy (detached, placed, switched on, and the start step of each of
// its PooledBehaviour components run again) or a new copy when none waits. DestroyPooled switches a pooled object
// off and puts it back under its pool, at the end of the queue; an object that is already waiting is left where
// it is (putting it in twice would hand it out twice); an object that never came from the pool is destroyed with
// the warning "Destroying non-pooled object <name>". Without a manager nothing is recycled.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Public::ObjectPool {

// A component whose start step runs again each time its object is handed out from a pool.
class PooledBehaviour : public Engine::Behaviour {
 public:
  void RunStartAgain() { Start(); }
};

class ObjectPool : public Engine::Behaviour {
 public:
  Engine::Prefab prefab;

  const Engine::Prefab& Prefab() const { return prefab; }
  int Count() const { return static_cast<int>(pool.size()); }

  Engine::GameObject* Instanciate(Engine::Vector3 position, Engine::Vector3 rotation);
  void Recycle(Engine::GameObject* obj);
  bool IsWaiting(const Engine::GameObject* obj) const;

 private:
  std::deque<Engine::Ref<Engine::GameObject>> pool;
};

class ObjectPoolManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool debug = false;
  Engine::Ref<Engine::Text> debugText;  // where the pool counter is written while debug is set

  // The manager of the loaded scenes, found on first use; nullptr when there is none.
  static ObjectPoolManager* Instance();

  static Engine::GameObject* CreatePooled(const Engine::Prefab& prefab, Engine::Vector3 position,
                                          Engine::Vector3 rotation = {});
  static void DestroyPooled(Engine::GameObject* obj);
  static void DestroyPooled(Engine::GameObject* obj, float delay);

  ObjectPool* CreatePool(const Engine::Prefab& prefab);
  // "Pools: <n>", then "<template>: <waiting copies>" per pool, in the order the pools were made.
  std::vector<std::string> DebugLines() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Routine DestroyLater(Engine::Ref<Engine::GameObject> obj, float delay);

  std::unordered_map<std::string, Engine::Ref<ObjectPool>> prefab2pool;
  std::vector<Engine::Ref<ObjectPool>> pools_;  // in the order made, for the counter
  std::unordered_map<Engine::ObjectId, Engine::Ref<ObjectPool>> instance2pool;
};

}  // namespace Common::Public::ObjectPool

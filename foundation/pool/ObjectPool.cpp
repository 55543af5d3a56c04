/*
 * Hands out scene objects and takes them back for reuse. CreatePooled finds or makes the pool for
 * a template, takes a copy from it and records the object's id with that pool; DestroyPooled uses
 * the record to return the object to the same pool. Each pool is a queue, taken from the front and
 * filled at the back, that holds only the copies waiting for use. The static functions work on the
 * manager that Instance finds.
 */
#include "foundation/pool/ObjectPool.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace Common::Public::ObjectPool {

// ---------------------------------------------------------------- the pool

Engine::GameObject* ObjectPool::Instanciate(Engine::Vector3 position, Engine::Vector3 rotation) {
  while (!pool.empty() && !pool.front()) pool.pop_front();  // copies destroyed while they waited
  // The queue can be empty here even if it held entries before, since dead ones at its front have
  // just been dropped.
  if (pool.empty()) {
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    copy->transform.localPosition = position;
    copy->transform.localEulerAngles = rotation;
    return copy;
  }
  Engine::GameObject* copy = pool.front().Get();
  pool.pop_front();
  // Detached before it is placed: the position and rotation are local, and under the pool's holder
  // they would be measured from that holder.
  copy->SetParent(nullptr);
  copy->transform.localPosition = position;
  copy->transform.localEulerAngles = rotation;
  // Switched on after it is placed, so it doesn't become active at the spot where it was last
  // used.
  copy->SetActive(true);
  for (PooledBehaviour* component : copy->GetComponents<PooledBehaviour>()) component->RunStartAgain();
  return copy;
}

// Compares object identity along the whole queue, so each Recycle costs time in proportion to the
// number of waiting copies.
bool ObjectPool::IsWaiting(const Engine::GameObject* obj) const {
  for (const auto& waiting : pool)
    if (waiting.Get() == obj) return true;
  return false;
}

void ObjectPool::Recycle(Engine::GameObject* obj) {
  if (IsWaiting(obj)) return;
  obj->SetActive(false);
  // Waiting copies become children of the pool's object, so they share its lifetime until
  // Instanciate detaches them.
  obj->SetParent(gameObject());
  pool.emplace_back(obj);
}

// ---------------------------------------------------------------- the manager

ObjectPoolManager* ObjectPoolManager::Instance() {
  // The slot spares the scene search on later calls. OnDestroy releases it, after which the next
  // call searches again.
  ObjectPoolManager* known = Engine::InstanceSlot<ObjectPoolManager>::Get();
  if (known) return known;
  known = Engine::GameObject::FindObjectOfType<ObjectPoolManager>();
  if (known) Engine::InstanceSlot<ObjectPoolManager>::Set(known);
  return known;
}

void ObjectPoolManager::Awake() {
  prefab2pool.clear();
  instance2pool.clear();
}

void ObjectPoolManager::OnDestroy() { Engine::InstanceSlot<ObjectPoolManager>::Release(this); }

// Adds the new pool to the name map, which CreatePooled searches, and to the ordered list, which
// serves the debug lines.
ObjectPool* ObjectPoolManager::CreatePool(const Engine::Prefab& prefab) {
  Engine::GameObject* holder = gameObject()->CreateChild(prefab.name + " Pool");
  auto* pool = holder->AddComponent<ObjectPool>();
  pool->prefab = prefab;
  prefab2pool[prefab.name] = pool;
  pools_.emplace_back(pool);
  return pool;
}

Engine::GameObject* ObjectPoolManager::CreatePooled(const Engine::Prefab& prefab, Engine::Vector3 position,
                                                    Engine::Vector3 rotation) {
  ObjectPoolManager* manager = Instance();
  if (!manager) {
    // No manager in the scene: the object is made as any other, and destroying it later destroys it.
    Engine::Log::Warning("ObjectPoolManager: no manager in the scene, ", prefab.name, " is not pooled");
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    copy->transform.localPosition = position;
    copy->transform.localEulerAngles = rotation;
    return copy;
  }
  // The key is the template's name, so templates with equal names share one pool. An entry whose
  // pool object has been destroyed is replaced by a new pool.
  auto found = manager->prefab2pool.find(prefab.name);
  ObjectPool* pool = found != manager->prefab2pool.end() && found->second ? found->second.Get()
                                                                         : manager->CreatePool(prefab);
  Engine::GameObject* obj = pool->Instanciate(position, rotation);
  // The record stays while the copy waits, so a reused copy just writes the same pair again.
  manager->instance2pool[obj->id()] = pool;
  return obj;
}

void ObjectPoolManager::DestroyPooled(Engine::GameObject* obj) {
  ObjectPoolManager* manager = Instance();
  if (!manager || !obj) return;
  auto found = manager->instance2pool.find(obj->id());
  // The second test covers an object whose pool has been destroyed: it falls through to the plain
  // destroy below.
  if (found != manager->instance2pool.end() && found->second) {
    found->second->Recycle(obj);
    return;
  }
  Engine::Log::Warning("Destroying non-pooled object ", obj->name());
  Engine::Destroy(obj);
}

void ObjectPoolManager::DestroyPooled(Engine::GameObject* obj, float delay) {
  if (ObjectPoolManager* manager = Instance())
    manager->StartRoutine(manager->DestroyLater(Engine::Ref<Engine::GameObject>(obj), delay));
}

// Holds a reference and not a raw pointer, so an object destroyed during the delay is noticed and
// left alone.
Engine::Routine ObjectPoolManager::DestroyLater(Engine::Ref<Engine::GameObject> obj, float delay) {
  co_await Engine::Seconds(delay);
  if (obj) DestroyPooled(obj.Get());
}

std::vector<std::string> ObjectPoolManager::DebugLines() const {
  std::vector<std::string> lines{Engine::Str("Pools: ", pools_.size())};
  for (const auto& pool : pools_)
    if (pool) lines.push_back(Engine::Str(pool->Prefab().name, ": ", pool->Count()));
  return lines;
}

void ObjectPoolManager::LateUpdate() {
  if (!debug || !debugText) return;
  std::string text;
  // The line break goes before each line but the first. One pool named Coin with three waiting
  // copies gives "Pools: 1", then "Coin: 3".
  for (const std::string& line : DebugLines()) text += (text.empty() ? "" : "\n") + line;
  debugText->text = text;
}

}  // namespace Common::Public::ObjectPool

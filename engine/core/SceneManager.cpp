/*
 * Registers scene builders and carries out scene loads and unloads through a queue. A request
 * checks its scene, enters the queue and hands back an operation for the caller to follow.
 * ProcessLoads, called at the end of each frame, looks at the front entry only, so requests take
 * effect in order and at most one per frame. Activate then builds the new scene, while
 * RemoveLoaded tears an old one down. The kept scene stands outside the loaded list, so loads and
 * unloads don't touch it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct Registration {
  std::string name;
  int buildIndex;
  SceneBuilder builder;
};

// The frame counts serve loads only. An unload stores the scene's id and not a pointer, because
// the scene may be gone by the time the entry reaches the front.
struct PendingOperation {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  int framesNeeded = 0;
  int framesDone = 0;
  ObjectId unloadScene;
  AsyncOperationPtr operation;
};

struct World {
  std::vector<Registration> registry;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> kept;
  ObjectId active;
  std::deque<PendingOperation> pending;
  int loadFrames = 2;
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;
};

World& W() {
  static World world;
  return world;
}

const bool registered = Statics::Register([] {
  // Shutdown comes before the World is replaced, so that destruction callbacks and unload
  // listeners still find the old one. The replacement then drops registrations and listeners too.
  SceneManager::Shutdown();
  W() = World{};
});

const Registration* FindRegistration(std::string_view name) {
  for (const auto& r : W().registry)
    if (r.name == name) return &r;
  return nullptr;
}

void DestroyScene(Scene& scene) {
  // Destroy the roots last-first so that sibling order of callbacks matches a reverse build.
  while (!scene.GetRootGameObjects().empty()) Lifecycle::DestroyNow(scene.GetRootGameObjects().back());
}

void RemoveLoaded(Scene* scene) {
  auto& loaded = W().loaded;
  auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == loaded.end()) return;
  // Taken out of the loaded list before its objects are destroyed, so lookups made by callbacks no
  // longer find it. The local owner keeps the Scene object itself alive until both events have
  // been raised with its pointer.
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded.erase(it);
  DestroyScene(*owned);
  W().sceneUnloaded.Raise(owned.get());
  // Checked after sceneUnloaded, so if a listener has already chosen another active scene, that
  // choice stands. Otherwise the first loaded scene takes over, or none if the list is empty.
  if (W().active == owned->id()) {
    Scene* next = loaded.empty() ? nullptr : loaded.front().get();
    W().active = next ? next->id() : ObjectId{};
    W().activeSceneChanged.Raise(owned.get(), next);
  }
}

AsyncOperationPtr Enqueue(PendingOperation op) {
  op.operation = std::make_shared<AsyncOperation>();
  AsyncOperationPtr result = op.operation;
  W().pending.push_back(std::move(op));
  return result;
}

}  // namespace

void SceneManager::Activate(const std::string& name, LoadSceneMode mode, AsyncOperation& operation) {
  const Registration* reg = FindRegistration(name);
  // Checked before anything is unloaded, so an unknown name leaves the current scenes in place.
  if (!reg) {
    operation.Complete(false);
    return;
  }
  if (mode == LoadSceneMode::Single) {
    while (!W().loaded.empty()) RemoveLoaded(W().loaded.back().get());
  }
  auto scene = std::make_unique<Scene>(reg->name, reg->buildIndex);
  Scene* raw = scene.get();
  W().loaded.push_back(std::move(scene));
  // Copy the builder: a builder may register further scenes.
  SceneBuilder builder = reg->builder;
  if (builder) builder(*raw);
  // Set only after the builder returns, so objects wake once the whole scene exists; the refresh
  // below then starts them. The active scene is set in between, so code that wakes here already
  // sees it.
  raw->live_ = true;
  // An additive load becomes the active scene only when there is none.
  if (mode == LoadSceneMode::Single || !W().active) SetActiveScene(raw);
  for (GameObject* root : raw->GetRootGameObjects()) Lifecycle::RefreshActivity(*root);
  W().sceneLoaded.Raise(raw, mode);
  operation.Complete(true, raw);
}

// Registering a name again replaces its index and builder in place, so each name has one entry.
void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
  for (auto& r : W().registry) {
    if (r.name == name) {
      r.buildIndex = buildIndex;
      r.builder = std::move(builder);
      return;
    }
  }
  W().registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return FindRegistration(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& r : W().registry) names.push_back(r.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
  // Scenes made without a build index carry -1, so negative values match nothing. The empty result
  // is what EnqueueLoad takes as not found.
  if (buildIndex < 0) return {};
  for (const auto& r : W().registry)
    if (r.buildIndex == buildIndex) return r.name;
  return {};
}

namespace {
// A load that finishes after the given number of frames (0: at the end of the current frame).
AsyncOperationPtr EnqueueLoad(std::string_view name, LoadSceneMode mode, int frames) {
  if (!FindRegistration(name)) {
    Log::Error("Scene '", name, "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  PendingOperation op;
  op.kind = PendingOperation::Kind::Load;
  op.name = std::string(name);
  op.mode = mode;
  op.framesNeeded = frames;
  return Enqueue(std::move(op));
}

AsyncOperationPtr EnqueueLoad(int buildIndex, LoadSceneMode mode, int frames) {
  const std::string name = SceneManager::NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index ", buildIndex, " couldn't be loaded because it is not in the build settings");
    return nullptr;
  }
  return EnqueueLoad(name, mode, frames);
}
}  // namespace

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return EnqueueLoad(name, mode, W().loadFrames);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return EnqueueLoad(buildIndex, mode, W().loadFrames);
}

AsyncOperationPtr SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  // Zero frames still goes through the queue, so the caller's scene is not torn down while its
  // code runs. The load also waits behind earlier entries.
  return EnqueueLoad(name, mode, 0);
}

AsyncOperationPtr SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  return EnqueueLoad(buildIndex, mode, 0);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
  // The pointer is compared with the loaded scenes before it is dereferenced, so one that matches
  // none of them is refused without being read.
  if (!scene || scene == W().kept.get() ||
      std::none_of(W().loaded.begin(), W().loaded.end(), [&](const auto& s) { return s.get() == scene; })) {
    Log::Error("UnloadSceneAsync: the scene is not loaded");
    return nullptr;
  }
  PendingOperation op;
  op.kind = PendingOperation::Kind::Unload;
  op.name = scene->name();
  op.unloadScene = scene->id();
  return Enqueue(std::move(op));
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

// Makes an empty scene that is live at once, with no builder, queue or sceneLoaded event.
Scene* SceneManager::CreateScene(std::string name) {
  auto scene = std::make_unique<Scene>(std::move(name), -1);
  Scene* raw = scene.get();
  raw->live_ = true;
  W().loaded.push_back(std::move(scene));
  if (!W().active) SetActiveScene(raw);
  return raw;
}

Scene* SceneManager::GetActiveScene() { return static_cast<Scene*>(ObjectRegistry::Find(W().active)); }

bool SceneManager::SetActiveScene(Scene* scene) {
  // A scene still being built can't be active, nor can the kept scene. Choosing the scene that is
  // already active succeeds without raising the event.
  if (!scene || !scene->isLive() || scene == W().kept.get()) return false;
  Scene* old = GetActiveScene();
  if (old == scene) return true;
  W().active = scene->id();
  W().activeSceneChanged.Raise(old, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& s : W().loaded)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (const auto& s : W().loaded)
    if (s->buildIndex() == buildIndex) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(W().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return W().loaded[static_cast<size_t>(index)].get();
}

// Created on first request. Being outside the loaded list, it survives Single loads and is not
// counted by sceneCount.
Scene* SceneManager::KeptScene() {
  auto& kept = W().kept;
  if (!kept) {
    kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    kept->live_ = true;
  }
  return kept.get();
}

std::vector<Scene*> SceneManager::LiveScenes() {
  std::vector<Scene*> out;
  LiveScenes(out);
  return out;
}

void SceneManager::LiveScenes(std::vector<Scene*>& out) {
  out.clear();
  for (const auto& s : W().loaded)
    if (s->isLive()) out.push_back(s.get());
  // Comes last, and is listed only if it already exists; KeptScene would create it.
  if (W().kept) out.push_back(W().kept.get());
}

// At least 1, so an asynchronous load always passes through the progress step.
void SceneManager::SetLoadFrames(int frames) { W().loadFrames = std::max(1, frames); }

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return W().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return W().sceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return W().activeSceneChanged; }

void SceneManager::ProcessLoads() {
  auto& pending = W().pending;
  if (pending.empty()) return;
  PendingOperation& op = pending.front();
  if (op.kind == PendingOperation::Kind::Unload) {
    PendingOperation done = std::move(op);
    pending.pop_front();
    Scene* scene = static_cast<Scene*>(ObjectRegistry::Find(done.unloadScene));
    if (scene) RemoveLoaded(scene);
    // Reports failure if the scene was already gone when its turn came.
    done.operation->Complete(scene != nullptr);
    return;
  }
  if (op.framesDone < op.framesNeeded) {
    ++op.framesDone;
    // Progress stops at 0.9 until activation. With 2 frames needed, the first call gives 0.45 and
    // the second 0.9, and that second call also activates the scene if allowed. Zero needed frames
    // never get here, so there is no division by zero.
    op.operation->SetProgress(0.9f * static_cast<float>(op.framesDone) / static_cast<float>(op.framesNeeded));
  }
  // A load whose activation is held back stays at the front and keeps later entries waiting.
  if (op.framesDone < op.framesNeeded || !op.operation->allowSceneActivation) return;
  // One activation per frame: take the operation off the queue first, since its callbacks may queue more.
  PendingOperation done = std::move(op);
  pending.pop_front();
  Activate(done.name, done.mode, *done.operation);
}

void SceneManager::Shutdown() {
  World& w = W();
  // Cleared first, so no queued load remains to bring a scene back after the teardown.
  w.pending.clear();
  while (!w.loaded.empty()) RemoveLoaded(w.loaded.back().get());
  if (w.kept) {
    DestroyScene(*w.kept);
    w.kept.reset();
  }
  w.active = {};
}

}  // namespace Engine

/*
 * Turns addresses into loaded objects by way of one shared catalogue and handles that finish on a
 * later dispatcher step. Asset requests go through LoadErased, which reuses a live asset, joins a
 * load under way, or starts a builder or a background file read; Settle then hands the outcome to
 * every waiter. Scene requests are passed to SceneManager, and prefabs are instantiated in a
 * posted step. The catalogue has no lock: background jobs only read and decode, and post back
 * before anything touches it.
 */
#include "engine/io/Addressables.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/WorldEpoch.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct AssetEntry {
  // The type the builder was registered with; LoadErased compares it with the requested one before
  // the erased pointer is cast back.
  std::type_index type;
  std::function<std::shared_ptr<void>()> make;
};

struct Catalogue {
  bool initialized = false;
  std::unordered_map<std::string, Prefab> prefabs;
  std::unordered_map<std::string, AssetEntry> assets;
  // Loaded assets, shared between handles while any holds them, and the loads under way with their waiters.
  std::map<std::pair<std::string, std::type_index>, std::weak_ptr<void>> loaded;
  std::map<std::pair<std::string, std::type_index>, std::vector<std::function<void(std::shared_ptr<void>)>>> loading;
  // Ids of the objects made by InstantiateAsync, which is how ReleaseInstance tells them from
  // other objects. Ids of objects destroyed elsewhere stay until the next ReleaseInstance prunes
  // them.
  std::vector<ObjectId> instances;
};

Catalogue& C() {
  static Catalogue catalogue;
  return catalogue;
}

// Drops the registrations as well as the load state, so scenes aside, addresses have to be
// registered again after a reset.
const bool registered = Statics::Register([] { C() = Catalogue{}; });

// Every completion waits for a later frame, so a caller can attach its callbacks after the call.
void Later(std::function<void()> step) { Dispatcher::Post(std::move(step)); }

// The posted step holds the operation, so it still completes if the caller drops the handle at
// once.
void FailLater(const AsyncOperationPtr& operation) {
  Later([operation] { operation->Complete(false); });
}

std::optional<fs::path> AssetFile(std::string_view address) {
  auto path = Paths::Inside(Paths::AssetsFolder(), address);
  // A refused address and a missing file give the same empty answer.
  if (!path || !Files::Exists(*path)) return std::nullopt;
  return path;
}

// Ends a load under way: every handle that waits for it gets the asset (or the failure).
void Settle(const std::pair<std::string, std::type_index>& key, const std::shared_ptr<void>& asset) {
  auto it = C().loading.find(key);
  // Nothing waits under this key, for instance because the catalogue was reset while the load ran.
  if (it == C().loading.end()) return;
  // The waiters are taken out and the asset is stored before any waiter runs, because a completion
  // callback may request the same key again. That request then finds the loaded asset, or starts
  // afresh after a failure, and does not change the list being walked.
  auto waiters = std::move(it->second);
  C().loading.erase(it);
  if (asset) C().loaded[key] = asset;
  for (auto& waiter : waiters) waiter(asset);
}

template <class R>
void CompleteLater(const std::shared_ptr<typename AddressableHandle<R>::State>& state, bool ok, R result) {
  Later([state, ok, result] {
    if (ok) state->result = result;
    state->operation->Complete(ok);
  });
}

}  // namespace

AddressableHandle<bool> Addressables::InitializeAsync() {
  auto state = std::make_shared<AddressableHandle<bool>::State>();
  // A missing folder only earns a warning, since registered assets, prefabs and scenes do not need
  // it.
  if (!Files::DirectoryExists(Paths::AssetsFolder()))
    Log::Warning("Addressables: the assets folder ", Paths::AssetsFolder().string(), " is missing");
  Later([state] {
    C().initialized = true;
    state->result = true;
    state->operation->Complete(true);
  });
  return AddressableHandle<bool>(state);
}

bool Addressables::IsInitialized() { return C().initialized; }

void Addressables::RegisterScene(std::string address, SceneBuilder builder) {
  SceneManager::Register(std::move(address), -1, std::move(builder));
}

void Addressables::RegisterPrefab(std::string address, Prefab prefab) {
  C().prefabs.insert_or_assign(std::move(address), std::move(prefab));
}

void Addressables::RegisterErased(std::string address, std::type_index type,
                                  std::function<std::shared_ptr<void>()> make) {
  C().assets.insert_or_assign(std::move(address), AssetEntry{type, std::move(make)});
}

bool Addressables::Contains(std::string_view address) {
  const std::string key(address);
  return SceneManager::IsRegistered(address) || C().prefabs.contains(key) || C().assets.contains(key) ||
         AssetFile(address).has_value();
}

std::shared_ptr<void> Addressables::DecodeText(const std::string& address, Bytes bytes) {
  return std::make_shared<TextAsset>(TextAsset{address, std::move(bytes)});
}

std::shared_ptr<void> Addressables::DecodeImage(const std::string&, Bytes bytes) {
  auto image = Texture2D::Decode(bytes);
  if (!image) return nullptr;
  return std::make_shared<Texture2D>(std::move(*image));
}

// Loads one asset of one type. The key is address plus type, so the same file asked for as text
// and as an image makes two separate loads and two cached assets.
void Addressables::LoadErased(std::string_view address, std::type_index type, Decoder decoder,
                              const AsyncOperationPtr& operation,
                              std::function<void(std::shared_ptr<void>)> deliver) {
  const std::string addr(address);
  const auto key = std::make_pair(addr, type);
  auto finish = [operation, deliver](std::shared_ptr<void> asset) {
    // The result is delivered before Complete, so callbacks that run on completion can read it; on
    // failure the handle's result stays empty.
    if (asset) deliver(asset);
    operation->Complete(asset != nullptr);
  };
  if (auto it = C().loaded.find(key); it != C().loaded.end()) {
    // The cache holds weak pointers: once the last holder lets go, lock() gives null and the code
    // falls through to a new load, whose result replaces the stale entry.
    if (std::shared_ptr<void> asset = it->second.lock()) {
      Later([finish, asset] { finish(asset); });
      return;
    }
  }
  if (auto it = C().loading.find(key); it != C().loading.end()) {
    it->second.push_back(finish);
    return;
  }
  const auto builder = C().assets.find(addr);
  // A registered builder hides a file at the same address, even when its type does not match. The
  // file is looked for only without a builder and only for types that have a decoder.
  const auto file = builder == C().assets.end() && decoder ? AssetFile(address) : std::nullopt;
  if (builder != C().assets.end() && builder->second.type != type) {
    Log::Error("Addressables: the asset at '", addr, "' is of another type");
    FailLater(operation);
    return;
  }
  if (builder == C().assets.end() && !file) {
    Log::Error("Addressables: no asset of that type at '", addr, "'");
    FailLater(operation);
    return;
  }
  // Entered before the work is scheduled, so a second request for this key joins the list and the
  // asset is made once for both.
  C().loading[key].push_back(finish);
  if (builder != C().assets.end()) {
    // Copies the builder, so registering the address again before this step runs does not affect
    // it.
    Later([key, make = builder->second.make] {
      std::shared_ptr<void> asset = make ? make() : nullptr;
      if (!asset) Log::Error("Addressables: the builder of '", key.first, "' made nothing");
      Settle(key, asset);
    });
    return;
  }
  // Read here, when the load is requested, and sent along with the result so that the result is
  // tied to the world that asked for it.
  const uint64_t epoch = WorldEpoch::Current();
  BackgroundQueue::Run([path = *file, key, decoder, epoch] {
    auto bytes = Files::ReadAll(path);
    std::shared_ptr<void> asset = bytes ? decoder(key.first, std::move(*bytes)) : nullptr;
    WorldEpoch::PostToMain(epoch, [asset, key] {
      if (!asset) Log::Error("Addressables: the asset file of '", key.first, "' could not be read");
      Settle(key, asset);
    });
  });
}

SceneHandle Addressables::LoadSceneAsync(std::string_view address, LoadSceneMode mode, bool activateOnLoad) {
  auto state = std::make_shared<SceneHandle::State>();
  if (!SceneManager::IsRegistered(address)) {
    Log::Error("Addressables: no scene at address '", address, "'");
    FailLater(state->operation);
    return SceneHandle(state);
  }
  state->operation = SceneManager::LoadSceneAsync(address, mode);
  state->operation->allowSceneActivation = activateOnLoad;
  // The state owns the operation and the operation owns this callback, so a strong pointer here
  // would form a cycle that keeps both alive.
  std::weak_ptr<SceneHandle::State> weak = state;
  state->operation->completed.Add([weak](AsyncOperation& op) {
    if (auto s = weak.lock()) s->result = Ref<Scene>(op.scene());
  });
  return SceneHandle(state);
}

AsyncOperationPtr Addressables::UnloadSceneAsync(SceneHandle& handle) {
  // Read before Release, which empties the handle's result.
  Scene* scene = handle.Result().Get();
  if (!scene) return nullptr;
  handle.Release();
  return SceneManager::UnloadSceneAsync(scene);
}

InstanceHandle Addressables::InstantiateAsync(std::string_view address, GameObject* parent) {
  auto state = std::make_shared<InstanceHandle::State>();
  auto it = C().prefabs.find(std::string(address));
  if (it == C().prefabs.end()) {
    Log::Error("Addressables: no prefab at address '", address, "'");
    FailLater(state->operation);
    return InstanceHandle(state);
  }
  // Releasing before the instance exists passes null here, which does nothing; the posted step
  // below then sees the released flag and makes no object.
  state->onRelease = [](InstanceHandle::State& s) { ReleaseInstance(s.result.Get()); };
  Later([state, prefab = it->second, parentRef = Ref<GameObject>(parent), addr = std::string(address)] {
    // An id without an object means that a parent was given and has since been destroyed, unlike a
    // call made without a parent.
    const bool parentGone = parentRef.id() && !parentRef;
    if (state->released || parentGone) {
      if (!state->released) Log::Error("Addressables: the parent for '", addr, "' was destroyed before it loaded");
      state->operation->Complete(false);
      return;
    }
    GameObject* instance = Instantiate(prefab, parentRef.Get());
    C().instances.push_back(instance->id());
    state->result = Ref<GameObject>(instance);
    state->operation->Complete(true);
  });
  return InstanceHandle(state);
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance) return false;
  auto& ids = C().instances;
  // Clears out ids whose objects are already gone, which keeps the list from growing with
  // instances that were destroyed in other ways.
  std::erase_if(ids, [](ObjectId id) { return ObjectRegistry::Find(id) == nullptr; });
  auto it = std::find(ids.begin(), ids.end(), instance->id());
  if (it == ids.end()) return false;
  ids.erase(it);
  Destroy(instance);
  return true;
}

AddressableHandle<int64_t> Addressables::GetDownloadSizeAsync(std::string_view address) {
  auto state = std::make_shared<AddressableHandle<int64_t>::State>();
  const bool known = Contains(address);
  if (!known) Log::Warning("Addressables: download size of unknown address '", address, "'");
  // A known address yields 0 with success; an unknown one also reads as 0, so callers have to
  // check succeeded() to tell them apart.
  CompleteLater<int64_t>(state, known, 0);
  return AddressableHandle<int64_t>(state);
}

AddressableHandle<bool> Addressables::DownloadDependenciesAsync(std::string_view address) {
  auto state = std::make_shared<AddressableHandle<bool>::State>();
  const bool known = Contains(address);
  if (!known) Log::Error("Addressables: nothing to download at unknown address '", address, "'");
  CompleteLater<bool>(state, known, true);
  return AddressableHandle<bool>(state);
}

bool Addressables::ClearCache() { return true; }

}  // namespace Engine

#pragma once
// The addressable catalogue: assets, prefabs and scenes by address, loaded over frames with handles.
//
// What an address names, looked up in this order:
//   - a scene registered with SceneManager (RegisterScene registers one with build index -1);
//   - a prefab registered with RegisterPrefab (for InstantiateAsync);
//   - an asset registered with RegisterAsset<T> (made by its builder on first load, shared while held);
//   - a file under the assets folder (Paths::AssetsFolder), read as a TextAsset or decoded as a Texture2D. The
//     address is the path below that folder ("Keno/SideGame.xml"); one that leaves the folder is refused.
// Everything is local, so download sizes are 0 and downloads succeed at once for known addresses; an unknown
// address fails the query, so the caller treats it as not on the device.
//
// Timing: every load completes on a later frame than the one that asked (never inside the call), on the main
// thread; files are read and decoded on the background queue. Scene loads run through SceneManager and report
// its progress; their result is the scene, which reads as empty once it is unloaded.
// Failures are logged as errors and end the handle done and not succeeded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AddressableHandle.h"
#include "engine/io/Texture2D.h"
#include "engine/io/TextAsset.h"

namespace Engine {

using SceneHandle = AddressableHandle<Ref<Scene>>;
using InstanceHandle = AddressableHandle<Ref<GameObject>>;
template <class T>
using AssetHandle = AddressableHandle<std::shared_ptr<T>>;

class Addressables {
 public:
  // Completes on the next frame; the catalogue is local, so it always succeeds.
  static AddressableHandle<bool> InitializeAsync();
  static bool IsInitialized();

  static void RegisterScene(std::string address, SceneBuilder builder);
  static void RegisterPrefab(std::string address, Prefab prefab);
  template <class T>
  static void RegisterAsset(std::string address, std::function<std::shared_ptr<T>()> make) {
    RegisterErased(std::move(address), typeid(T),
                   [make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
  }
  static bool Contains(std::string_view address);

  template <class T>
  static AssetHandle<T> LoadAssetAsync(std::string_view address) {
    auto state = std::make_shared<typename AssetHandle<T>::State>();
    LoadErased(address, typeid(T), FileDecoder<T>(), state->operation,
               [state](std::shared_ptr<void> asset) { state->result = std::static_pointer_cast<T>(asset); });
    return AssetHandle<T>(state);
  }

  static SceneHandle LoadSceneAsync(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single,
                                    bool activateOnLoad = true);
  // Unloads the scene of a handle and releases it; nullptr when the handle holds no loaded scene.
  static AsyncOperationPtr UnloadSceneAsync(SceneHandle& handle);

  // Instantiates a registered prefab under parent (or as a root of the active scene) on a later frame; a parent
  // that is destroyed meanwhile fails the load. Releasing the handle destroys the instance.
  static InstanceHandle InstantiateAsync(std::string_view address, GameObject* parent = nullptr);
  // Destroys an object made by InstantiateAsync; false for any other object.
  static bool ReleaseInstance(GameObject* instance);

  static AddressableHandle<int64_t> GetDownloadSizeAsync(std::string_view address);
  static AddressableHandle<bool> DownloadDependenciesAsync(std::string_view address);
  // Nothing is cached from a remote store, so clearing always succeeds.
  static bool ClearCache();

 private:
  using Decoder = std::function<std::shared_ptr<void>(const std::string& address, Bytes bytes)>;
  static std::shared_ptr<void> DecodeText(const std::string& address, Bytes bytes);
  static std::shared_ptr<void> DecodeImage(const std::string& address, Bytes bytes);

  template <class T>
  static Decoder FileDecoder() {
    if constexpr (std::is_same_v<T, TextAsset>) return DecodeText;
    else if constexpr (std::is_same_v<T, Texture2D>) return DecodeImage;
    else return nullptr;
  }

  static void RegisterErased(std::string address, std::type_index type, std::function<std::shared_ptr<void>()> make);
  static void LoadErased(std::string_view address, std::type_index type, Decoder decoder,
                         const AsyncOperationPtr& operation, std::function<void(std::shared_ptr<void>)> deliver);
};

}  // namespace Engine

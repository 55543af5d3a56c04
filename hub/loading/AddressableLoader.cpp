/*
 * Wraps the engine's addressables in routines and callbacks. The two scene routines poll their
 * operation once per frame and report the result at the end. A sprite load ends in a completion
 * callback that files the sprite with its handle in one shared list, where UnloadSpriteInstance
 * later finds the handle to release.
 */
#include "hub/loading/AddressableLoader.h"

#include <algorithm>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"

namespace Common::Mother {

namespace {

// Callers hold only the sprite, but the release goes through the handle, so the two are kept
// together.
struct DeliveredSprite {
  Engine::Sprite sprite;
  Engine::AssetHandle<Engine::Sprite> handle;
};

struct State {
  std::vector<DeliveredSprite> loadedSprites;
};
State state;
// Hands the engine a function that empties the list; the constant exists so that the registration
// runs during static initialisation.
const bool registered = Engine::Statics::Register([] { state = {}; });

}  // namespace

// The parameters are taken by value because the routine goes on after its caller's statement has
// ended, when references to temporaries would dangle.
Engine::Routine AddressableLoader::LoadSceneAsync(std::string address, Progress onProgress, Done onDone) {
  Engine::SceneHandle scene = Engine::Addressables::LoadSceneAsync(address, Engine::LoadSceneMode::Single, true);
  // An operation that is already done skips the loop, so onProgress may not run at all; only
  // onDone marks the end.
  while (!scene.isDone()) {
    if (onProgress) onProgress(scene.progress());
    co_await Engine::NextFrame();
  }
  if (onDone) onDone(scene.succeeded());
}

Engine::Routine AddressableLoader::PreDownloadSceneAsync(std::string address, Progress onProgress, Done onDone) {
  Engine::AddressableHandle<bool> download = Engine::Addressables::DownloadDependenciesAsync(address);
  while (!download.isDone()) {
    if (onProgress) onProgress(download.progress());
    co_await Engine::NextFrame();
  }
  // Read before Release, which gives up the operation that holds the answer.
  const bool succeeded = download.succeeded();
  download.Release();
  if (onDone) onDone(succeeded);
}

void AddressableLoader::LoadSpriteAsync(const std::string& address, std::function<void(Engine::Sprite)> callback) {
  Engine::AssetHandle<Engine::Sprite> handle = Engine::Addressables::LoadAssetAsync<Engine::Sprite>(address);
  handle.OnCompleted([callback = std::move(callback)](const Engine::AssetHandle<Engine::Sprite>& done) {
    std::shared_ptr<Engine::Sprite> asset = done.Result();
    Engine::Sprite sprite = asset ? *asset : Engine::Sprite{};
    // A failed load files nothing. The entry is made before the callback runs, so the callback may
    // already unload the sprite.
    if (sprite) state.loadedSprites.push_back({sprite, done});
    if (callback) callback(sprite);
  });
}

void AddressableLoader::UnloadSpriteInstance(const Engine::Sprite& sprite) {
  if (!sprite) return;
  // Equal sprites delivered twice make two entries, and one call releases only the first match, so
  // each delivery needs its own unload.
  auto it = std::find_if(state.loadedSprites.begin(), state.loadedSprites.end(),
                         [&sprite](const DeliveredSprite& delivered) { return delivered.sprite == sprite; });
  if (it == state.loadedSprites.end()) return;
  it->handle.Release();
  state.loadedSprites.erase(it);
}

int AddressableLoader::LoadedSpriteCount() { return static_cast<int>(state.loadedSprites.size()); }

void AddressableLoader::IsFullyCached(const std::string& address, Done answer) {
  if (!answer) return;
  if (!Engine::Addressables::Contains(address)) {
    // Still a later answer, as a query's would be.
    Engine::Dispatcher::Post([answer = std::move(answer)] { answer(false); });
    return;
  }
  Engine::Addressables::GetDownloadSizeAsync(address).OnCompleted(
      [answer = std::move(answer)](const Engine::AddressableHandle<int64_t>& size) {
        answer(size.succeeded() && size.Result() == 0);
      });
}

}  // namespace Common::Mother

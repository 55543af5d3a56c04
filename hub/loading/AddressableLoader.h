#pragma once
// AddressableLoader: the app's thin layer over the engine's addressables: a scene load and a dependency download
// as routines with progress, single assets with a callback, the release of delivered sprites, and the test
// whether anything of an address is left to download.
//
// The routines step once per frame and report through their callbacks; the caller starts or awaits them from a
// routine of its own component. The scene load and the single-asset load keep their operations (the scene's
// and the asset's lifetime is their user's); the dependency download releases its own when done. Every sprite
// LoadAssetAsync delivers is kept in a list until UnloadSpriteInstance releases it, so each hub item releases
// exactly the artwork it received.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Sprite.h"

namespace Common::Mother {

class AddressableLoader {
 public:
  using Progress = std::function<void(float)>;
  using Done = std::function<void(bool)>;

  // Loads the scene at the address in single mode, activated on load.
  static Engine::Routine LoadSceneAsync(std::string address, Progress onProgress, Done onDone);
  // Downloads everything the scene at the address depends on.
  static Engine::Routine PreDownloadSceneAsync(std::string address, Progress onProgress, Done onDone);
  // Loads one sprite; the callback gets it, or an empty sprite when the load failed.
  static void LoadSpriteAsync(const std::string& address, std::function<void(Engine::Sprite)> callback);
  // Releases a sprite this loader delivered and not yet released; any other sprite is left alone.
  static void UnloadSpriteInstance(const Engine::Sprite& sprite);
  // The sprites delivered and not yet released.
  static int LoadedSpriteCount();

  // Answers true when nothing is left to download for the address (a size query that succeeds with 0); a failed
  // query answers false. An address the catalogue does not know fails without asking, so the hub's tests of
  // games not on the device do not fill the log. The answer comes on a later frame, on the main thread.
  static void IsFullyCached(const std::string& address, Done answer);
};

}  // namespace Common::Mother

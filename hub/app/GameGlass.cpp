/*
 * Loads a game's cabinet sprite; for an entry without artwork the empty answer is posted to the
 * dispatcher, so the callback does not run inside the call.
 */
#include "hub/app/GameGlass.h"

#include "engine/core/Dispatcher.h"
#include "hub/loading/AddressableLoader.h"

namespace Common::Mother::Redesign::App {

void LoadGlass(const GameConfig& config, std::function<void(Engine::Sprite)> callback) {
  if (config.glassRef.empty()) {
    if (callback) Engine::Dispatcher::Post([callback = std::move(callback)] { callback({}); });
    return;
  }
  AddressableLoader::LoadSpriteAsync(config.glassRef, std::move(callback));
}

}  // namespace Common::Mother::Redesign::App

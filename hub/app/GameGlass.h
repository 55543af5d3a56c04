#pragma once
// The cabinet artwork of a game (GameConfig::LoadGlass): the sprite at the entry's glassRef, loaded through the
// asset loader and handed to the callback (an empty sprite when the load fails or the entry has no artwork).
// It lives beside the hub's catalogue because the entry itself sits below the hub, where no asset loader is.
#include <functional>

#include "engine/ui/Sprite.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Mother::Redesign::App {

void LoadGlass(const GameConfig& config, std::function<void(Engine::Sprite)> callback);

}  // namespace Common::Mother::Redesign::App

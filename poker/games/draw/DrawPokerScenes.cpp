#include "poker/games/draw/DrawPokerScenes.h"

#include "engine/io/Addressables.h"

namespace Poker::Draw {

void RegisterScenes() {
  const std::pair<const char*, Engine::SceneBuilder> scenes[] = {
      {kGlendorRoot, BuildGlendorRoot}, {kQuistelRoot, BuildQuistelRoot}, {kDravikRoot, BuildDravikRoot}};
  // An addressable scene is also a scene by name, so the loader and `--scene` both find it.
  for (const auto& [name, build] : scenes) Engine::Addressables::RegisterScene(name, build);
}

}  // namespace Poker::Draw

#pragma once
// GameTransformData: the per-game phone layout: the local position and scale the phone frames give the scene
// object "Scaler" that carries the game. Games not in the table (every keno game, every game from Heliorn on and
// Null) get (47, 371) at 1.1. The second and sales-edition layouts are the mobile one (nothing reads them).
#include "engine/core/Behaviour.h"
#include "foundation/catalogue/Game.h"
#include "shell/layout/GamePositionData.h"

namespace Engine {
class Canvas;
class GameObject;
}

namespace Common::Core::UI {

class GameTransformData : public Engine::Behaviour {
 public:
  static constexpr const char* kScalerName = "Scaler";

  static GamePositionData GetGamePositionData(Game game);
  // Puts the scene's "Scaler" where the mobile layout of the game says; false when the scene has none.
  static bool ApplyMobileLayout(Game game);
  // The game's canvas under the scene's "Scaler" (the phone frames lay it out for the room they leave it), or
  // nullptr.
  static Engine::Canvas* TableCanvas();
};

}  // namespace Common::Core::UI

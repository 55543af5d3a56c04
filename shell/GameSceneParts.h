#pragma once
// GameSceneParts: what every poker table carries besides its own round engine and layout, placed by one call of
// the table's builder once the table is up:
//   - the game chooser (GameMenuBuilder) with the variants of the design, which also names the scene's game for
//     the frames and the backend (the game id, the session, the posted rounds);
//   - the standalone start on the chooser's object (it removes itself in the full app);
//   - the custom paytables of the paytables mode (GamePaytableInfo), one list per variant;
//   - the big-hit capture area (CaptureScreenshot) over the whole table;
//   - the pick board of the table's pick screen, when that is the updated layout (PickBoardBuilder).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Common::Core::UI {

class GameMenu;

class GameSceneParts {
 public:
  static constexpr const char* kCaptureArea = "CaptureArea";

  // canvas: the table's canvas (the capture area and the pick board go under it).
  static GameMenu* Build(Engine::Scene& scene, Engine::GameObject* canvas, const GameMenuDesign& chooser);
};

}  // namespace Common::Core::UI

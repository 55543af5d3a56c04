#pragma once
// The scenes of cabinet egg keno (Game::OstrelWubbletKeno): the root "OstrelWubbletKeno_ROOT" (the menu strip) and
// the 3-, 5- and 10-board games "OstrelWubbletKeno_3H", "_5H" and "_10H" (pay tables OstrelWubblet_Glendor,
// _Quistel and _Dravik), on the cabinet table with the jungle's look: an egg under every spot, the x4 and x8
// banners, the volcano that throws the balls, and the idle banners and creatures that cross the boards while the
// player marks.
#include <vector>

#include "keno/games/ostrelclassic/OstrelCabinetTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Ostrel_Wubblet {

namespace OstrelWubbletKenoScene {
inline constexpr const char* kName = "OstrelWubbletKeno_ROOT";
const std::vector<Ostrel_Classic::Cabinet::FamilyScene>& FamilyScenes();
// The theme's values for 3, 5 or 10 boards.
Ostrel_Classic::Cabinet::CabinetDesign Design(int boards);
void Build(Engine::Scene& scene);
}  // namespace OstrelWubbletKenoScene

namespace OstrelWubbletKeno3HScene {
inline constexpr const char* kName = "OstrelWubbletKeno_3H";
void Build(Engine::Scene& scene);
}  // namespace OstrelWubbletKeno3HScene

namespace OstrelWubbletKeno5HScene {
inline constexpr const char* kName = "OstrelWubbletKeno_5H";
void Build(Engine::Scene& scene);
}  // namespace OstrelWubbletKeno5HScene

namespace OstrelWubbletKeno10HScene {
inline constexpr const char* kName = "OstrelWubbletKeno_10H";
void Build(Engine::Scene& scene);
}  // namespace OstrelWubbletKeno10HScene

}  // namespace Keno::Ostrel_Wubblet

#pragma once
// The scenes of cabinet multi-board keno (Game::OstrelClassicKeno): the root "OstrelClassicKeno_ROOT" (the menu
// strip alone, from which the player picks a board count) and the game scenes "OstrelClassicKeno_3H", "_5H" and
// "_10H" (3, 5 and 10 boards, pay tables OstrelClassic_Glendor, _Quistel and _Dravik), each in the keno in-game
// frame with the strip over it.
#include <vector>

#include "keno/games/ostrelclassic/OstrelCabinetTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Ostrel_Classic {

namespace OstrelClassicKenoScene {
inline constexpr const char* kName = "OstrelClassicKeno_ROOT";
// The family's scenes as the strip offers them.
const std::vector<Cabinet::FamilyScene>& FamilyScenes();
// The cabinet game's values for 3, 5 or 10 boards (its pay table, title, rules, help pages, strip).
Cabinet::CabinetDesign Design(int boards);
void Build(Engine::Scene& scene);
}  // namespace OstrelClassicKenoScene

namespace OstrelClassicKeno3HScene {
inline constexpr const char* kName = "OstrelClassicKeno_3H";
void Build(Engine::Scene& scene);
}  // namespace OstrelClassicKeno3HScene

namespace OstrelClassicKeno5HScene {
inline constexpr const char* kName = "OstrelClassicKeno_5H";
void Build(Engine::Scene& scene);
}  // namespace OstrelClassicKeno5HScene

namespace OstrelClassicKeno10HScene {
inline constexpr const char* kName = "OstrelClassicKeno_10H";
void Build(Engine::Scene& scene);
}  // namespace OstrelClassicKeno10HScene

}  // namespace Keno::Ostrel_Classic

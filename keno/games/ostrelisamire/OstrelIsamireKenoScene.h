#pragma once
// The scenes of cabinet free-draws keno (Game::OstrelIsamireKeno): the root "OstrelIsamireKeno_ROOT" (the menu
// strip) and the 3-, 5- and 10-board games "OstrelIsamireKeno_3H", "_5H" and "_10H" (pay tables
// OstrelIsamire_Glendor, _Quistel and _Dravik), on the cabinet table with the tomb's look: sand spots and gold
// marks, the scarab, the two doors of the free draws with their digits, the bonus panel under the boards, the bonus
// lines of the pays and the banners of the triggering boards.
#include <vector>

#include "keno/games/ostrelclassic/OstrelCabinetTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Ostrel_Isamire {

namespace OstrelIsamireKenoScene {
inline constexpr const char* kName = "OstrelIsamireKeno_ROOT";
const std::vector<Ostrel_Classic::Cabinet::FamilyScene>& FamilyScenes();
// The theme's values for 3, 5 or 10 boards.
Ostrel_Classic::Cabinet::CabinetDesign Design(int boards);
void Build(Engine::Scene& scene);
}  // namespace OstrelIsamireKenoScene

namespace OstrelIsamireKeno3HScene {
inline constexpr const char* kName = "OstrelIsamireKeno_3H";
void Build(Engine::Scene& scene);
}  // namespace OstrelIsamireKeno3HScene

namespace OstrelIsamireKeno5HScene {
inline constexpr const char* kName = "OstrelIsamireKeno_5H";
void Build(Engine::Scene& scene);
}  // namespace OstrelIsamireKeno5HScene

namespace OstrelIsamireKeno10HScene {
inline constexpr const char* kName = "OstrelIsamireKeno_10H";
void Build(Engine::Scene& scene);
}  // namespace OstrelIsamireKeno10HScene

}  // namespace Keno::Ostrel_Isamire

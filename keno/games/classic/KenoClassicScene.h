#pragma once
// "KenoClassic_ROOT": the root scene of classic single-card keno (Game::KenoClassic): the keno table with the
// classic components, pay table and rules, in the keno in-game frame.
#include "keno/games/table/KenoTableDesign.h"

namespace Engine {
class Scene;
}

namespace Keno::Classic::KenoClassicScene {

// The game's value name and the root suffix, as the poker games' roots are named.
inline constexpr const char* kName = "KenoClassic_ROOT";
// The classic game's values (title, rules; the core components).
const Table::KenoTableDesign& Design();
// The classic game with the keno in-game frame.
void Build(Engine::Scene& scene);
// The same game without the frame: the keno engine alone, as its own tests play it.
void BuildWithoutFrame(Engine::Scene& scene);

}  // namespace Keno::Classic::KenoClassicScene

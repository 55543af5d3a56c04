#pragma once
// "IsamireKeno_ROOT": the root scene of free-draws keno (Game::IsamireKeno) on the classic keno layout, with the
// desert board and its bonus look, the scarab, the bonus counters under the board, the bonus total in the pay
// column and the two-panel curtain over the table.
#include "keno/games/table/KenoTable.h"

namespace Keno::Isamire::IsamireKenoScene {
inline constexpr const char* kName = "IsamireKeno_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::Isamire::IsamireKenoScene

#pragma once
// "TripleScorvelKeno_ROOT": the root scene of last-ball bonus keno (Game::TripleScorvelKeno) on the classic keno
// layout, with the last-ball game's labels and lightning, the bonus banner and the three free balls.
#include "keno/games/table/KenoTable.h"

namespace Keno::TripleScorvel::TripleScorvelKenoScene {
inline constexpr const char* kName = "TripleScorvelKeno_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::TripleScorvel::TripleScorvelKenoScene

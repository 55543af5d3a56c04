#pragma once
// "WubbletKeno_ROOT": the root scene of egg-bonus keno (Game::WubbletKeno) on the classic keno layout, with an
// egg on every cell, the multiplier header in the pay column, the two ball machines, the themed animations over
// the board, the pterodactyl over the play bar and the two-picture prompt banner.
#include "keno/games/table/KenoTable.h"

namespace Keno::Wubblet::WubbletKenoScene {
inline constexpr const char* kName = "WubbletKeno_ROOT";
void Build(Engine::Scene& scene);
// The egg game's pieces on a classic layout built with the egg game's components (also the egg bonus plus's).
void AddEggFeature(Engine::GameObject& canvas, Engine::GameObject& rules);
}  // namespace Keno::Wubblet::WubbletKenoScene

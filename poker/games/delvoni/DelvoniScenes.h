#pragma once
// The scenes of the stacked vertical-hands game: its root, five rows of five cards under the vertical bet.
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Delvoni {

inline constexpr const char* kDelvoniRoot = "Delvoni_ROOT";
inline constexpr int kRows = 5;
inline constexpr int kMaximumBet = 5;
inline constexpr int kVerticalBetPerHand = 5;

// What the columns pay on a paytable of the family, and the multiplier rows every paytable draws from.
std::vector<DelvoniVerticalWin> VerticalWinsFor(GameFamily family);
const std::vector<DelvoniMultiplier>& MultiplierRows();

Table::TableDesign DelvoniTableDesign();
void BuildDelvoniRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Delvoni

#pragma once
// PellisarMultiplierTables: the built-in aces multiplier tables of the 25 paytable families that the game
// offers. Each row is one source pair of six candidates and six weights; its cell for k + 1 aces drops the first
// k of both (Row's derived cells), and row r keeps r + 1 live cells. The largest multiplier is 10, and 7 in the
// two F7 families (F7SF2_400800, F7SF3_400800).
//
// Families with identical rows share one table object.
#include <memory>
#include <span>
#include <unordered_map>

#include "poker/core/cards/GameFamily.h"
#include "poker/games/pellisar/MultiplierTable.h"

namespace Poker::Pellisar {

using MultiplierTables = std::unordered_map<GameFamily, std::shared_ptr<const MultiplierTable>>;

MultiplierTables BuildPellisarMultiplierTables();
// The families with a table, in the order of the built-in list (the order the game offers them).
std::span<const GameFamily> PellisarTableFamilies();

}  // namespace Poker::Pellisar

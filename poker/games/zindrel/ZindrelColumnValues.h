#pragma once
// The exact-EV values of every hand when one column of a multiplier table multiplies the pays: the column is shown
// before the hold, so these are what a player holds for in a full-bet round, and what the game's stated figures
// average over the ten columns.
#include <optional>

#include "poker/core/cards/GameFamily.h"
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"
#include "poker/trainer/returns/HoldValues.h"

namespace Poker::Zindrel {

// Credits at the five-coin pays, each category's pay times its multiplier in the column; nothing for a family the
// engine can't price.
std::optional<Common::Stoplight::HoldValues> ZindrelColumnValues(GameFamily family, const ZindrelPaytableMultiplier& table,
                                                                 int column);

}  // namespace Poker::Zindrel

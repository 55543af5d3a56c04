#pragma once
// LadderHolds: the returns tool's hold for the side-category ladder game, Vornic Gold: at the full bet each category
// with a lit ladder pays its multiplier, shown beside the pays before the hold (a dealt result has just raised some),
// so the hold is the best of the pays times the multipliers as they stand. A ladder the round uses drops back to its
// first rung, which this hold leaves out: it is a floor of good play, above the paytable's hold.
#include <optional>

namespace Poker {
class Hand;
}

namespace GameReturns {

// The hook of the gold game's scenes: the best hold of the active paytable's pays times the lit ladders' multipliers;
// nothing below the full bet or without the ladders' controller (the paytable's hold).
std::optional<int> LadderHold(Poker::Hand& hand0);

}  // namespace GameReturns

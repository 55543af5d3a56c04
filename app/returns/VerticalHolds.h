#pragma once
// The hold of the stacked vertical-hands game (Delvoni) with the vertical bet on: every card hand 0 does not hold
// opens its column, scored as a hand of its own and paid times the round's multiplier, which the fewer cards held
// the higher it runs (and none held draws no multiplier). The best hold weighs the five rows' exact values against
// the columns it leaves open.
#include <optional>

namespace Poker {
class Hand;
}

namespace GameReturns {

// The pattern for hand 0 as dealt, or nothing without the vertical bet (the rows alone: the base hold).
std::optional<int> VerticalHandsHold(Poker::Hand& hand0);

}  // namespace GameReturns

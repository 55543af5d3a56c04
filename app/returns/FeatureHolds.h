#pragma once
// FeatureHolds: the holds of the games whose feature changes what to hold (a peek at the next card, a card flip, a
// featured hand), valued by the exact-EV tables with what the feature shows. Without them the tool holds as the
// base paytable says, and such a game's return is only a floor.

#include <array>
#include <optional>

#include "poker/core/cards/GameFamily.h"

namespace Common::Stoplight {
class HoldValues;
}
namespace Poker {
class Hand;
}

namespace GameReturns {

// Registers every such game's hold hook once; later calls do nothing.
void AddFeatureHolds();

// For the hooks in files of their own and the tool's player: the exact-EV values of a family and of the active
// paytable's family (built once a process, nullptr without a paytable or values), and a hand's five cards as codes
// in dealt order (nullopt while one is missing).
const Common::Stoplight::HoldValues* FamilyValues(Poker::GameFamily family);
const Common::Stoplight::HoldValues* ActiveValues();
std::optional<std::array<int, 5>> Dealt(Poker::Hand& hand);

}  // namespace GameReturns

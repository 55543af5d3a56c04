#pragma once
// FeatureHolds: the holds of the games whose feature changes what to hold (a peek at the next card, a sixth card, a
// card flip, a featured hand, jokers shuffled into the pack, multipliers a result earns for the next game or a lit
// ladder pays), valued by the exact-EV tables with what the feature shows. Without them the tool holds as the base
// paytable says, and such a game's return is only a floor.
#include <array>
#include <optional>

#include "poker/core/cards/GameFamily.h"
#include "poker/trainer/returns/HoldValues.h"

namespace Poker {
class Hand;
}

namespace GameReturns {

// Registers every such game's hold hook once; later calls do nothing.
void AddFeatureHolds();

// The exact-EV values of a family's hands at its top bet (credits at five coins a hand), built once a process
// (about a second each: a worker plays one table, so it builds one or two); null for a family the engine can't
// price. ActiveValues: those of the active paytable's family (null without one).
const Common::Stoplight::HoldValues* FamilyValues(Poker::GameFamily family);
const Common::Stoplight::HoldValues* ActiveValues();
// A hand's five cards as codes in dealt order (nullopt while one is missing).
std::optional<std::array<int, 5>> Dealt(Poker::Hand& hand);
// The hold pattern of the highest value (the first of equal ones).
int BestOf(const std::array<double, Common::Stoplight::HoldValues::kPatterns>& ev);

}  // namespace GameReturns

#pragma once
// FeatureHolds: the holds of the games whose feature changes what to hold (a peek at the next card, a card flip, a
// featured hand), valued by the exact-EV tables with what the feature shows. Without them the tool holds as the
// base paytable says, and such a game's return is only a floor.

namespace GameReturns {

// Registers every such game's hold hook once; later calls do nothing.
void AddFeatureHolds();

}  // namespace GameReturns

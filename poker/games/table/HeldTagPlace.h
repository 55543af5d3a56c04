#pragma once
// HeldTagPlace: where a table lays a HELD tag over a card's top edge (one that keeps no room above its cards).
#include "engine/ui/UIBuild.h"

namespace Poker::Table {

// Where a HELD tag lies over a card's top edge (a table that keeps no room above its cards): right of the card's
// corner index, which a player reads the card by, as wide as `width` or as the room to `reach` right of the card's
// centre allows (its own half, or into the gap beside it on narrow cards). For a card centred at x = `cardX`,
// `cardWidth` wide, in its hand's units; the tag's centre at height `y`.
Engine::UI::Place HeldTagOverTopEdge(float cardX, float cardWidth, float reach, float y, float width, float height);

}  // namespace Poker::Table

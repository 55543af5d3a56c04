#pragma once
// SideCatTableScene: the steps the side-category tables' builders share: the rows of their layouts; and for the
// tables whose side categories take the left of the hands' area (no pays panel there) and whose hands stand one
// over the other at their right, the same for the offer and the joker game, the hands' places, the side
// categories' columns and the hub frame's fitting. Each game gives its own categories and sizes.
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/side/SideCats.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Vornic {

// A layout's rows, one single row per category in that order.
std::vector<SideCatInfo> SideCatRows(std::initializer_list<HandResultType> categories);

// Hand 0 `mainCard` tall at the bottom of the hands' area, the copies `copyCard` tall above it, centred in the room
// right of side categories `sideCatsWidth` wide and moved `shift` across.
Table::HandPlace BesideSideCats(int hand, float sideCatsWidth, float mainCard, float copyCard, float shift = 0);

// A column of side category rows, `width` wide and `height` tall from its top edge at `top`: each row centred,
// three pixels under the one above as drawn (at the rows' scale).
Engine::GameObject* SideCatColumn(Engine::GameObject* parent, const char* name, float x, float top, float width,
                                  float height);

// In the hub's frame the frame's column stands at the left under the side categories (its top `columnTop` canvas
// units below the centre): the objects at `paths` under the table's `canvas` shrink to `scale` towards the top-left
// corner of the hands' area, so the column covers none of them. The game-over line, built in the column's place at
// the foot of the left column, stands just above the column then, hung from the centre as the column is.
void FitSideCatsToTheFrame(Engine::GameObject* canvas, float columnTop, float scale,
                           std::initializer_list<const char*> paths);

}  // namespace Poker::Vornic

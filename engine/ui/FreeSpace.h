#pragma once
// FreeSpace: where a box (a few floating buttons) may stand over a drawn picture without hiding anything a player
// reads or plays, worked out from what is drawn there, so a new screen is served as the known ones are.
//
// The drawings (a draw list's items, whichever the caller passes: one canvas's, say) fall into three kinds:
// - the ground: a picture over half the area (a felt, a backdrop); the box may stand anywhere on it;
// - plates: pictures that carry other drawings wholly inside them (a bar, a panel, a button's face, a pay's box).
//   The box stays clear of a plate, or, on a bar (a plate at least half the area wide), may stand wholly inside
//   it, where it covers nothing the bar carries; it never lies across a plate's edge;
// - content: every text (its glyphs, as laid out) and every other picture (a card, an icon, a marker).
// The box keeps `gap` from content, from plates it stays clear of, and from the area's edges. Rows are scanned from
// the area's top down by `step`, each from the left; the first place free is the answer, none when nothing is.
//
// Cost: for each row the drawings across it become blocked spans of the box's left edge; a row is a sort of them.
// A few hundred rows over a thousand drawings take a few milliseconds: meant for a change of screen, not every frame.
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIDrawList.h"

namespace Engine::UI {

struct FreeSpaceRequest {
  Vector2 size;     // the box, screen pixels
  Rect area;        // where it may stand (screen pixels, y up)
  float gap = 8;    // kept from content, from plates and from the area's edges
  float step = 4;   // between two rows tried
};

std::optional<Rect> FindFreeSpace(const std::vector<DrawItem>& items, const FreeSpaceRequest& request);

}  // namespace Engine::UI

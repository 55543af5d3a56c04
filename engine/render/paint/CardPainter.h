#pragma once
// Paints the procedural playing cards (names in engine/ui/CardSpriteName.h) at any pixel size: a classic face
// with corner indices, pip layouts for 2 to 10, framed double-ended court cards, a big ace, the joker, gold-framed
// wild variants with a WILD ribbon, latticed backs, and compact mini cards. Layout is in card units (a card is
// 100 wide and 140 high), so every size looks the same.
#include "engine/render/paint/GlyphPainter.h"
#include "engine/render/paint/PixelCanvas.h"
#include "engine/ui/CardSpriteName.h"

namespace Engine {

class CardPainter {
 public:
  static PixelCanvas Paint(const CardSpriteName& card, int width, int height, GlyphPainter* glyphs);
};

}  // namespace Engine

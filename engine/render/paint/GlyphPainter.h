#pragma once
// Text on procedural sprites (the ranks and words on cards). The desktop renderer paints with the app's fonts;
// without one (headless tests) sprites are painted without their words.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/paint/PixelCanvas.h"

namespace Engine {

class GlyphPainter {
 public:
  enum class Face { Sans, SansBold, Serif, SerifBold, Condensed };
  virtual ~GlyphPainter() = default;
  // Paints the text centred on `center`, its capital height `capHeight` pixels.
  virtual void DrawText(PixelCanvas& canvas, std::string_view text, Vector2 center, float capHeight, Face face,
                        Color color) = 0;
};

}  // namespace Engine

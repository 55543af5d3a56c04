#pragma once
// Paints the procedural interface sprites (names in engine/ui/UiSpriteName.h) at any pixel size. Tintable ones
// (white, round, pill, circle, glow, check, slider parts, arrows, star) are white so that the image colour gives
// their colour; buttons and panels carry their own colours and shading.
#include "engine/render/paint/PixelCanvas.h"
#include "engine/ui/UiSpriteName.h"

namespace Engine {

class UiSpritePainter {
 public:
  // Boxes, pills, panels, buttons and frames paint their rounded ends and copy the middle between them
  // (PixelCanvas::RepeatMiddle); everyPixel paints every pixel instead, the picture the copy must equal.
  static PixelCanvas Paint(const UiSpriteName& sprite, int width, int height, bool everyPixel = false);
  // The face colour of a named button colour (blue for an unknown one).
  static Color ButtonColor(std::string_view name);
};

}  // namespace Engine

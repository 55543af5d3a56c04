#pragma once
// PixelCanvas: an RGBA picture (8 bits a channel, straight alpha, top row first) that the procedural sprites are
// painted on. Shapes are signed-distance functions in pixels (negative inside); a pixel's coverage is how far its
// centre lies inside, clamped to one pixel, so every edge is anti-aliased for free.
// Painting coordinates: x right, y down, pixel (i, j) centred at (i + 0.5, j + 0.5). The picture itself is a
// Texture2D, so it encodes, uploads and compares like any other picture.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Rect.h"

namespace Engine {

class PixelCanvas {
 public:
  using Shape = std::function<float(float x, float y)>;
  using Paint = std::function<Color(float x, float y)>;

  PixelCanvas(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return picture_.pixels(); }
  const Texture2D& picture() const { return picture_; }
  Color Get(int x, int y) const;

  // Source-over blending of a colour with a coverage in [0, 1]; outside the canvas nothing happens.
  void Blend(int x, int y, Color color, float coverage = 1);
  // Fills where the shape is, within bounds (x, y, w, h in pixels; the whole canvas when empty).
  void Fill(const Shape& shape, Color color, Rect bounds = {});
  void Fill(const Shape& shape, const Paint& paint, Rect bounds = {});
  // Fills the shape with a soft edge (glows, shadows): solid inside, fading out over `falloff` pixels outside it.
  void FillSoft(const Shape& shape, Color color, float falloff);
  // Blends another canvas with its top-left corner at (x, y); turned, it is rotated half a turn about its centre.
  void Draw(const PixelCanvas& source, int x, int y, bool turned = false, float opacity = 1);

 private:
  int width_, height_;
  Texture2D picture_;
};

}  // namespace Engine

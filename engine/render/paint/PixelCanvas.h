#pragma once
// PixelCanvas: an RGBA picture (8 bits a channel, straight alpha, top row first) that the procedural sprites are
// painted on. Shapes are signed-distance functions in pixels (negative inside); a pixel's coverage is how far its
// centre lies inside, clamped to one pixel, so every edge is anti-aliased for free.
// Painting coordinates: x right, y down, pixel (i, j) centred at (i + 0.5, j + 0.5). The picture itself is a
// Texture2D, so it encodes, uploads and compares like any other picture.
//
// Why a repeating middle: a panel or a button the width of the screen is the same in every column between its
// rounded ends (and a plain box in every row too), yet a shape is evaluated per pixel; painting a full-screen
// panel that way cost tens of milliseconds in a single start-up frame. With RepeatMiddle set, Fill and FillSoft
// paint only the edge bands (columns 0..capX and the last capX, rows likewise) and the cross between them;
// CopyMiddle then copies column capX across the middle columns (row capY down the middle rows). The result is the
// picture painted pixel by pixel, provided nothing in the middle depends on x (or y): the caller vouches for that.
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

  // The edge bands that fills paint from now on (0: every column or row); a band that would leave no middle is
  // ignored. Blend and Draw always paint where they are told.
  void RepeatMiddle(int capX, int capY);
  // Copies the painted column capX (row capY) across the middle and paints every pixel again from then on.
  void CopyMiddle();

  // The columns (or rows) a fill paints: [0, end) but for the middle (skipFrom, skipTo).
  struct Span {
    int skipFrom = 0, skipTo = 0;  // equal: nothing skipped
    int Next(int i) const { return i + 1 == skipFrom ? skipTo : i + 1; }
  };
  Span Columns() const { return columns_; }
  Span Rows() const { return rows_; }

 private:
  int width_, height_;
  Texture2D picture_;
  Span columns_, rows_;
  int capX_ = 0, capY_ = 0;
};

}  // namespace Engine

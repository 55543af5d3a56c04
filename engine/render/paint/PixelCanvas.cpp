/*
 * Blends signed-distance shapes and other canvases into an 8-bit RGBA picture. Both Fill overloads
 * go through FillShape, which turns distance into coverage and hands the touched pixels to Blend;
 * FillSoft and Draw end in Blend too. RepeatMiddle, the fills and CopyMiddle share the two spans
 * and have to run in that order, since the skipped middle receives no fill until it is copied.
 */
#include "engine/render/paint/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 127.5 and is stored as 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Fills where the shape is; a template so that a plain colour's lambda is inlined rather than called per pixel.
template <typename PaintAt>
void FillShape(PixelCanvas& canvas, const PixelCanvas::Shape& shape, const PaintAt& paint, Rect bounds) {
  if (bounds.empty()) bounds = Rect(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
  // The extra pixel on each side keeps the soft edge of a shape that touches its bounds; the
  // clamping keeps both loops on the canvas.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(bounds.xMax())) + 1);
  const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(bounds.yMax())) + 1);
  const PixelCanvas::Span columns = canvas.Columns(), rows = canvas.Rows();
  for (int y = y0; y < y1; y = rows.Next(y)) {
    for (int x = x0; x < x1; x = columns.Next(x)) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // A distance of -0.5 or less covers the pixel fully, 0 covers half of it, and 0.5 or more
      // leaves it alone.
      const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
      if (coverage > 0) canvas.Blend(x, y, paint(px, py), coverage);
    }
  }
}
}  // namespace

// width_ and height_ are declared before picture_, so the corrected sizes are ready when it is
// built. A zero or negative size becomes one pixel.
PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), picture_(width_, height_, fill) {}

Color PixelCanvas::Get(int x, int y) const { return picture_.GetPixel(x, y); }

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  std::vector<uint8_t>& px = picture_.pixels();
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  if (sa >= 1) {
    // Fully covered by an opaque colour (a card's paper, a pip's inside): the blend below gives the colour
    // itself, so it is written without the arithmetic.
    px[i] = Byte(c.r);
    px[i + 1] = Byte(c.g);
    px[i + 2] = Byte(c.b);
    px[i + 3] = 255;
    return;
  }
  // Source-over on straight alpha. Over a fully transparent pixel da is 0 and oa equals sa, so the
  // source colour is kept and the colour stored beneath does not tint the edge.
  const float da = px[i + 3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto channel = [&](size_t k, float s) {
    const float d = px[i + k] / 255.0f;
    px[i + k] = Byte((s * sa + d * da * (1 - sa)) / oa);
  };
  channel(0, c.r);
  channel(1, c.g);
  channel(2, c.b);
  px[i + 3] = Byte(oa);
}

void PixelCanvas::Fill(const Shape& shape, Color color, Rect bounds) {
  FillShape(*this, shape, [color](float, float) { return color; }, bounds);
}

void PixelCanvas::Fill(const Shape& shape, const Paint& paint, Rect bounds) { FillShape(*this, shape, paint, bounds); }

void PixelCanvas::FillSoft(const Shape& shape, Color color, float falloff) {
  for (int y = 0; y < height_; y = rows_.Next(y))
    for (int x = 0; x < width_; x = columns_.Next(x)) {
      const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // With a falloff of 10, a pixel 5 outside the shape gets a = 0.5 and is blended at 0.25. A
      // falloff of zero or less gives a hard edge and avoids the division.
      const float a = d <= 0 ? 1.0f : falloff > 0 ? std::max(0.0f, 1 - d / falloff) : 0.0f;
      // Squared: the fade eases out rather than ending in a visible rim.
      if (a > 0) Blend(x, y, color, a * a);
    }
}

// A cap of 10 on a width of 100 skips columns 11 to 89 and paints 0 to 10 and 90 to 99.
void PixelCanvas::RepeatMiddle(int capX, int capY) {
  // The middle starts after the painted column capX and ends where the far band begins.
  auto span = [](int cap, int size) { return cap > 0 && 2 * cap + 2 < size ? Span{cap + 1, size - cap} : Span{}; };
  columns_ = span(capX, width_);
  rows_ = span(capY, height_);
  // A refused band leaves the cap at 0, which tells CopyMiddle that there is nothing to copy.
  capX_ = columns_.skipFrom != columns_.skipTo ? capX : 0;
  capY_ = rows_.skipFrom != rows_.skipTo ? capY : 0;
}

void PixelCanvas::CopyMiddle() {
  std::vector<uint8_t>& px = picture_.pixels();
  const size_t stride = static_cast<size_t>(width_) * 4;
  if (capX_ > 0) {
    // Only the painted rows are completed here. The skipped rows are copied whole afterwards, so
    // the columns have to come first.
    for (int y = 0; y < height_; y = rows_.Next(y)) {
      uint8_t* row = px.data() + static_cast<size_t>(y) * stride;
      const uint8_t* from = row + static_cast<size_t>(capX_) * 4;
      for (int x = columns_.skipFrom; x < columns_.skipTo; ++x) std::copy(from, from + 4, row + static_cast<size_t>(x) * 4);
    }
  }
  if (capY_ > 0) {
    const uint8_t* from = px.data() + static_cast<size_t>(capY_) * stride;
    for (int y = rows_.skipFrom; y < rows_.skipTo; ++y) std::copy(from, from + stride, px.data() + static_cast<size_t>(y) * stride);
  }
  columns_ = rows_ = {};
  capX_ = capY_ = 0;
}

void PixelCanvas::Draw(const PixelCanvas& source, int x, int y, bool turned, float opacity) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) {
      const int rx = turned ? source.width_ - 1 - sx : sx;
      const int ry = turned ? source.height_ - 1 - sy : sy;
      const Color c = source.Get(rx, ry);
      if (c.a > 0) Blend(x + sx, y + sy, c, opacity);
    }
  }
}

}  // namespace Engine

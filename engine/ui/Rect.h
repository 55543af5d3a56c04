#pragma once
// Axis-aligned rectangles (position = lower-left corner, y up, as the UI measures) and the inner margins of
// layout groups.
#include <algorithm>

#include "engine/core/Vector.h"

namespace Engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  // Edges count as inside, so a point on the border of two touching rects hits both (the front one wins).
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // The common part; an empty rect (width or height 0) when they do not overlap.
  static constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  // Where the rect draws a picture of this size inside it, keeping the picture's shape (centred, letterboxed).
  constexpr Rect FitAspect(Vector2 picture) const {
    if (picture.x <= 0 || picture.y <= 0 || width <= 0 || height <= 0) return *this;
    const float aspect = picture.x / picture.y;
    if (width / height > aspect) {
      const float w = height * aspect;
      return {x + (width - w) / 2, y, w, height};
    }
    const float h = width / aspect;
    return {x, y + (height - h) / 2, width, h};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// One component of a vector by axis (0 horizontal, 1 vertical): layouts, sliders and scroll views work one axis
// at a time.
constexpr float& OnAxis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float OnAxis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Inner margins in whole pixels (left, right, top, bottom), as layout groups take them.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine

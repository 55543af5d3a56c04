#pragma once
// A 2D affine map  p' = (a·x + c·y + tx, b·x + d·y + ty): how the UI takes a point of an object's local space to
// the world and on to the screen. The engine places objects as the core does (world position, world rotation
// about z, lossy scale), which is exactly such a map per object.
#include <cmath>
#include <numbers>

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace Engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotation(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate · Rotate · Scale: the placement of an object with that world position, rotation and scale.
  static Affine2 Placement(Vector2 position, float degrees, Vector2 scale) {
    Affine2 m = Rotation(degrees) * Scaling(scale);
    m.tx = position.x;
    m.ty = position.y;
    return m;
  }

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // The inverse map; a degenerate map (an object scaled to 0) maps everything to its origin.
  constexpr Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // (this * o)(p) = this(o(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Length of the mapped unit axes and the angle of the mapped x axis (degrees, counter-clockwise).
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
  bool IsAxisAligned() const { return b == 0 && c == 0; }
  // The bounding box of a mapped rect (its four corners mapped).
  Rect MapBounds(const Rect& r) const {
    const Vector2 p[4] = {Apply(r.min()), Apply({r.xMin(), r.yMax()}), Apply(r.max()), Apply({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
      x0 = q.x < x0 ? q.x : x0;
      x1 = q.x > x1 ? q.x : x1;
      y0 = q.y < y0 ? q.y : y0;
      y1 = q.y > y1 ? q.y : y1;
    }
    return Rect::MinMax(x0, y0, x1, y1);
  }
};

}  // namespace Engine

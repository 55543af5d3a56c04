/*
 * Builds distance functions as closures that own their data, so a shape can outlive the call that
 * made it. Basic shapes measure distance directly, and the combining ones wrap other shapes and
 * merge their results by minimum, maximum or absolute value. Suits are composed once in a unit box
 * and scaled to pixels when evaluated.
 */
#include "engine/render/paint/Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Exact distance to a polygon (even-odd inside test).
float PolygonDistance(const std::vector<Vector2>& v, float px, float py) {
  const Vector2 p{px, py};
  // d holds the smallest squared distance so far, which leaves one square root for the end. s
  // starts positive, meaning outside.
  float d = 1e30f;
  float s = 1;
  // j trails i by one and starts at the last vertex, so the closing edge is included. An empty
  // list skips the loop and gives a huge positive distance.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vector2 e = v[j] - v[i];
    const Vector2 w = p - v[i];
    const float len2 = e.x * e.x + e.y * e.y;
    // Clamping holds the nearest point on the edge itself; two equal neighbouring vertices have
    // zero length and count as a point.
    const float t = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f) : 0;
    const Vector2 b = w - e * t;
    d = std::min(d, b.x * b.x + b.y * b.y);
    // Pairing >= with < counts a vertex shared by two edges once for a ray at its height. Rising
    // and falling edges both flip the sign, so the winding does not matter.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The suits in a unit box centred at the origin, y down, point up.
Sdf::Shape UnitSuit(CardSuit suit) {
  switch (suit) {
    case CardSuit::Hearts:
      return Sdf::Union(Sdf::Union(Sdf::Circle(-0.235f, -0.17f, 0.255f), Sdf::Circle(0.235f, -0.17f, 0.255f)),
                        Sdf::Polygon({{-0.478f, -0.1f}, {0.478f, -0.1f}, {0.0f, 0.48f}}));
    case CardSuit::Diamonds:
      return Sdf::Polygon({{0, -0.5f}, {0.2f, -0.25f}, {0.38f, 0}, {0.2f, 0.25f}, {0, 0.5f}, {-0.2f, 0.25f}, {-0.38f, 0}, {-0.2f, -0.25f}});
    case CardSuit::Spades: {
      auto body = Sdf::Union(Sdf::Union(Sdf::Circle(-0.22f, 0.09f, 0.225f), Sdf::Circle(0.22f, 0.09f, 0.225f)),
                             Sdf::Polygon({{-0.43f, 0.03f}, {0.43f, 0.03f}, {0.0f, -0.5f}}));
      return Sdf::Union(body, Sdf::Polygon({{0, 0.08f}, {-0.17f, 0.48f}, {0.17f, 0.48f}}));
    }
    // The small fourth circle fills the gap between the three leaves.
    case CardSuit::Clubs: {
      auto leaves = Sdf::Union(Sdf::Union(Sdf::Circle(0, -0.235f, 0.205f), Sdf::Circle(-0.235f, 0.07f, 0.205f)),
                               Sdf::Union(Sdf::Circle(0.235f, 0.07f, 0.205f), Sdf::Circle(0, -0.02f, 0.12f)));
      return Sdf::Union(leaves, Sdf::Polygon({{0, 0.0f}, {-0.16f, 0.48f}, {0.16f, 0.48f}}));
    }
  }
  return Sdf::Circle(0, 0, 0.5f);
}

}  // namespace

Sdf::Shape Sdf::Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return Length(x - cx, y - cy) - r; };
}

Sdf::Shape Sdf::Ellipse(float cx, float cy, float rx, float ry) {
  // Scaled-circle approximation: exact enough for anti-aliased edges.
  const float k = std::min(rx, ry);
  // Multiplying by the smaller radius turns the ratio back into pixels. Along the longer axis it
  // understates: with radii 20 and 10, a point 4 beyond the wide end reads as 2. Both radii must
  // be non-zero.
  return [=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1) * k; };
}

Sdf::Shape Sdf::RoundedBox(float cx, float cy, float hw, float hh, float r) {
  // A radius beyond the shorter half side would break the formula, so half sizes 50 and 10 with
  // radius 30 give a radius of 10.
  r = std::clamp(r, 0.0f, std::min(hw, hh));
  return [=](float x, float y) {
    // q is measured from the box shrunk by r. With half sizes 50 and 10 and r 4, the centre has q
    // = (-46, -6) and the result is -6 - 4 = -10, the distance to the nearest side.
    const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Sdf::Shape Sdf::Polygon(std::vector<Vector2> points) {
  return [points = std::move(points)](float x, float y) { return PolygonDistance(points, x, y); };
}

Sdf::Shape Sdf::Capsule(Vector2 a, Vector2 b, float radius) {
  return [=](float x, float y) {
    const Vector2 pa{x - a.x, y - a.y}, ba = b - a;
    const float len2 = ba.x * ba.x + ba.y * ba.y;
    // h is the position along the line, held to its ends, which makes the ends round; equal end
    // points give a circle.
    const float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0;
    return Length(pa.x - ba.x * h, pa.y - ba.y * h) - radius;
  };
}

Sdf::Shape Sdf::Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf::Shape Sdf::Intersection(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf::Shape Sdf::Subtraction(Shape a, Shape minus) {
  return [a = std::move(a), m = std::move(minus)](float x, float y) { return std::max(a(x, y), -m(x, y)); };
}

Sdf::Shape Sdf::Outline(Shape shape, float width) {
  // Half the band lies on either side of the edge, so a width of 4 reaches 2 pixels beyond the
  // original shape.
  return [s = std::move(shape), half = width / 2](float x, float y) { return std::abs(s(x, y)) - half; };
}

Sdf::Shape Sdf::Star(float cx, float cy, float outer, float inner, int points) {
  std::vector<Vector2> v;
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Starts straight up, as y points down, and alternates outer and inner radii; five points make
    // ten vertices 36 degrees apart.
    const float a = -pi / 2 + static_cast<float>(i) * pi / static_cast<float>(points);
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(v));
}

Sdf::Shape Sdf::Suit(CardSuit suit, float cx, float cy, float size, bool turned) {
  const float k = turned ? -1.0f : 1.0f;
  return [unit = UnitSuit(suit), cx, cy, size, k](float x, float y) {
    // The result is multiplied by size again because coverage expects pixels. Negating both axes
    // is a half turn, not a mirror image. Size must not be zero.
    return unit((x - cx) / size * k, (y - cy) / size * k) * size;
  };
}

}  // namespace Engine

#pragma once
// Signed-distance shapes for PixelCanvas (pixels, negative inside), and the four card suits. Suits are drawn in a
// box of `size` pixels centred at (cx, cy), point up unless turned (the lower half of a card shows its pips
// upside down).
#include <vector>

#include "engine/render/paint/PixelCanvas.h"
#include "engine/ui/CardSpriteName.h"

namespace Engine {

class Sdf {
 public:
  using Shape = PixelCanvas::Shape;

  static Shape Circle(float cx, float cy, float r);
  static Shape Ellipse(float cx, float cy, float rx, float ry);
  // A box of half sizes (hw, hh) with corners rounded by r.
  static Shape RoundedBox(float cx, float cy, float hw, float hh, float r);
  static Shape Polygon(std::vector<Vector2> points);
  // A thick line from a to b with round ends.
  static Shape Capsule(Vector2 a, Vector2 b, float radius);
  static Shape Union(Shape a, Shape b);
  static Shape Intersection(Shape a, Shape b);
  static Shape Subtraction(Shape a, Shape minus);
  // The band of the given width along the shape's edge.
  static Shape Outline(Shape shape, float width);
  static Shape Star(float cx, float cy, float outer, float inner, int points);
  static Shape Suit(CardSuit suit, float cx, float cy, float size, bool turned = false);
};

}  // namespace Engine

#pragma once
// A smooth curve through points (Catmull-Rom, with the end points extended), and the point at a fraction of it:
// how the games place objects along a path. t is the fraction of the curve's sections, not of its length.
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

class Spline {
 public:
  // The point at t in [0, 1]; one point gives that point, none the origin.
  static Vector3 PointOnPath(const std::vector<Vector3>& points, float t);
  // The point at t in [0, 1] of the straight segments between the points, t a fraction of their whole length (an
  // object moved along it keeps one speed); one point gives that point, none the origin.
  static Vector3 PointOnPolyline(const std::vector<Vector3>& points, float t);
};

}  // namespace Engine

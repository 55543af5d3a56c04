#include "engine/anim/Spline.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 Spline::PointOnPath(const std::vector<Vector3>& points, float t) {
  if (points.empty()) return {};
  if (points.size() == 1) return points.front();
  // Control points: the path with a mirrored point before the first and after the last, read in place (a ball
  // in flight asks for its point every frame, and the curve must cost no allocation).
  const size_t n = points.size();
  const auto control = [&points, n](int i) {
    if (i <= 0) return points[0] + (points[0] - points[1]);
    if (static_cast<size_t>(i) > n) return points[n - 1] + (points[n - 1] - points[n - 2]);
    return points[static_cast<size_t>(i) - 1];
  };

  const int sections = static_cast<int>(n) - 1;
  t = std::clamp(t, 0.0f, 1.0f);
  const int current = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
  const float u = t * static_cast<float>(sections) - static_cast<float>(current);
  const Vector3 a = control(current), b = control(current + 1), c = control(current + 2), d = control(current + 3);
  return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (a * -1 + c) * u + b * 2) *
         0.5f;
}

}  // namespace Engine

/*
 * Gathers a path object's children into a cached list, then reads their positions afresh on each
 * request.
 */
#include "poker/games/lutteram/LutteramDicePath.h"

namespace Poker::Lutteram {

void LutteramDicePath::CollectPoints() {
  path.clear();
  for (const auto& child : gameObject()->children()) path.emplace_back(child.get());
}

std::vector<Engine::Vector3> LutteramDicePath::Points() {
  if (path.empty()) CollectPoints();
  const Engine::Vector3 origin = gameObject()->transform.localPosition;
  std::vector<Engine::Vector3> points;
  for (const Engine::Ref<Engine::GameObject>& point : path) {
    // A ref that gives null is skipped, so the result can be shorter than path.
    if (Engine::GameObject* p = point.Get()) points.push_back(origin + p->transform.localPosition);
  }
  return points;
}

}  // namespace Poker::Lutteram

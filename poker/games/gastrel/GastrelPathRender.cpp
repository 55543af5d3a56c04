#include "poker/games/gastrel/GastrelPathRender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Poker::Gastrel {

void GastrelPathRender::CollectPoints() {
  path.clear();
  for (const auto& child : gameObject()->children()) {
    // The points and the path's own object share one parent frame: a point's place is the path's plus its own.
    const Engine::Vector2 own = Engine::RectTransform::On(*gameObject()).anchoredPosition();
    const Engine::Vector2 at = Engine::RectTransform::On(*child).anchoredPosition();
    path.push_back({own.x + at.x, own.y + at.y, 0});
  }
}

}  // namespace Poker::Gastrel

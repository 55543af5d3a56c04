/*
 * Edits and measures interface rectangles through their offsets and world corners. Each setter
 * rewrites one component of an offset pair and writes the other back as read, so the four can be
 * called in any order. The measuring functions leave the rectangle itself unchanged.
 */
#include "shell/scaling/UiRectExtensions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace Common::Mobile::Core::AppUI {

std::array<Engine::Vector3, 4> UiRectExtensions::WorldCorners{};

void UiRectExtensions::SetLeft(Engine::RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.offsetMin().y});
}

void UiRectExtensions::SetRight(Engine::RectTransform& rt, float right) {
  // The inset is stored negated: right = 20 gives an x of -20. SetTop does the same for y.
  rt.SetOffsetMax({-right, rt.offsetMax().y});
}

void UiRectExtensions::SetTop(Engine::RectTransform& rt, float top) {
  rt.SetOffsetMax({rt.offsetMax().x, -top});
}

void UiRectExtensions::SetBottom(Engine::RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

Engine::Rect UiRectExtensions::GetScreenCoordinates(const Engine::RectTransform& rt) {
  const std::array<Engine::Vector3, 4> corners = rt.GetWorldCorners();
  // Corners 0 and 2 serve as opposite corners: (10, 20) and (110, 70) give position 10, 20 and
  // size 100 by 50.
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Rect UiRectExtensions::UiRectToScreenSpace(const Engine::RectTransform& rt) {
  const Engine::Vector3 position = rt.gameObject()->position();
  const Engine::Vector2 anchored = rt.anchoredPosition();
  const Engine::Vector3 scale = rt.gameObject()->lossyScale();
  const Engine::Vector2 size = rt.size();
  return {position.x + anchored.x, static_cast<float>(Engine::Screen::height()) - position.y - anchored.y,
          size.x * scale.x, size.y * scale.y};
}

UiBounds UiRectExtensions::GetUiRectBounds(const Engine::RectTransform& rt) {
  // Each call overwrites the shared corners, so copy them if they are needed after another call.
  WorldCorners = rt.GetWorldCorners();
  // Starting from a real corner, not from zero, keeps the origin out of the bounds.
  Engine::Vector3 lo = WorldCorners[0], hi = WorldCorners[0];
  for (const Engine::Vector3& c : WorldCorners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
  }
  // Extents are half sizes: x from 10 to 50 gives centre 30 and extent 20.
  return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f},
          {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, (hi.z - lo.z) * 0.5f}};
}

}  // namespace Common::Mobile::Core::AppUI

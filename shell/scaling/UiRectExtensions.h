#pragma once
// UiRectExtensions: small operations on user-interface rectangles for the phone layouts: set one edge's offset,
// read the screen rectangle between the first and third world corners, a rectangle's screen-space placement and
// the axis-aligned bounds of its corners (read into the shared WorldCorners).
#include <array>

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mobile::Core::AppUI {

struct UiBounds {
  Engine::Vector3 center;
  Engine::Vector3 extents;
};

class UiRectExtensions {
 public:
  static std::array<Engine::Vector3, 4> WorldCorners;

  static void SetLeft(Engine::RectTransform& rt, float left);
  static void SetRight(Engine::RectTransform& rt, float right);
  static void SetTop(Engine::RectTransform& rt, float top);
  static void SetBottom(Engine::RectTransform& rt, float bottom);
  static Engine::Rect GetScreenCoordinates(const Engine::RectTransform& rt);
  static Engine::Rect UiRectToScreenSpace(const Engine::RectTransform& rt);
  static UiBounds GetUiRectBounds(const Engine::RectTransform& rt);
};

}  // namespace Common::Mobile::Core::AppUI

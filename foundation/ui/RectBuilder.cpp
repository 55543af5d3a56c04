/*
 * Measures a rect on the screen, optionally cut to the screen's edges, and offers a search for a
 * named object below another.
 */
#include "foundation/ui/RectBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace Common::UI {

void RectBuilder::Awake() { currentRect = GetComponent<Engine::RectTransform>(); }

Engine::ScreenRect RectBuilder::GetScreenDimensionsOfRect(bool allowNegativeCoordinates) {
  if (!currentRect) return {};
  const Engine::Rect screen = currentRect->ScreenRect();
  float left = screen.xMin();
  float bottom = screen.yMin();
  float right = screen.xMax();
  const float top = screen.yMax();
  // The edges are limited before the size is taken, so the size shrinks with them: a rect from -20
  // to 100 comes back as left 0 and width 100, not 120.
  if (!allowNegativeCoordinates) {
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, static_cast<float>(Engine::Screen::width()));
  }
  return {left, bottom, right - left, top - bottom};
}

Engine::GameObject* FindChildRecursive(Engine::GameObject* parentTransform, std::string_view childName) {
  if (!parentTransform) return nullptr;
  // All direct children are tried before any subtree, so a match here wins over a deeper one under
  // an earlier sibling. The starting object's own name is never tested.
  for (const auto& child : parentTransform->children())
    if (child->name() == childName) return child.get();
  for (const auto& child : parentTransform->children())
    if (Engine::GameObject* found = FindChildRecursive(child.get(), childName)) return found;
  return nullptr;
}

}  // namespace Common::UI

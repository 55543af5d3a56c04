/*
 * Turns the safe area from screen pixels into anchor fractions of the canvas and stretches the
 * panel between them. Start applies it once, and Update applies it again when the screen differs
 * from the values remembered at the last fit.
 */
#include "foundation/ui/ScreenSafeAreaHandler.h"

#include "engine/core/GameObject.h"

namespace Common::Utility::Layout {

void ScreenSafeAreaHandler::Start() {
  panelSafeArea = GetComponent<Engine::RectTransform>();
  currentOrientation = Engine::Screen::orientation();
  currentSafeArea = Engine::Screen::safeArea();
  ApplySafeArea();
}

void ScreenSafeAreaHandler::Update() {
  if (Engine::Screen::orientation() != currentOrientation || !(Engine::Screen::safeArea() == currentSafeArea))
    ApplySafeArea();
}

void ScreenSafeAreaHandler::ApplySafeArea() {
  if (!panelSafeArea) return;
  const Engine::ScreenRect area = Engine::Screen::safeArea();
  // The canvas's pixel rect: its root's rect in screen pixels (the screen itself without a canvas).
  float pixelWidth = static_cast<float>(Engine::Screen::width());
  float pixelHeight = static_cast<float>(Engine::Screen::height());
  const Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (root && root->rectTransform()) {
    const Engine::Vector2 size = root->rectTransform()->size();
    pixelWidth = size.x * root->EffectiveScaleFactor();
    pixelHeight = size.y * root->EffectiveScaleFactor();
  }
  // Avoids dividing by zero. The remembered values stay unchanged, so a change noticed by Update
  // is tried again on the next frame.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  // Starting from the present anchors is what leaves an ignored edge in place.
  Engine::Vector2 anchorMin = panelSafeArea->anchorMin;
  Engine::Vector2 anchorMax = panelSafeArea->anchorMax;
  if (!ignoreLeft) anchorMin.x = area.x / pixelWidth;
  if (!ignoreRight) anchorMax.x = (area.x + area.width) / pixelWidth;
  // On a canvas 2000 pixels high, a safe area from y 100 with height 1800 gives a lower anchor of
  // 0.05 and an upper one of 0.95.
  if (!ignoreBottom) anchorMin.y = area.y / pixelHeight;
  if (!ignoreTop) anchorMax.y = (area.y + area.height) / pixelHeight;
  panelSafeArea->anchorMin = anchorMin;
  panelSafeArea->anchorMax = anchorMax;
  // With no offset and no extra size, the panel's edges lie exactly on the anchors.
  panelSafeArea->SetAnchoredPosition({0, 0});
  panelSafeArea->sizeDelta = {0, 0};
  currentOrientation = Engine::Screen::orientation();
  currentSafeArea = area;
}

}  // namespace Common::Utility::Layout

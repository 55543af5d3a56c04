#pragma once
// BoundedSteps: the sizing loops of the game layouts. Each repeats a unit change (the camera's orthographic size by
// 1, or the "Scaler" object by 1 world unit along an axis) while a condition of the measured game rectangle holds.
// Bounded: a loop also ends after kMaxSteps changes, when the change refuses (the camera at its minimum size) and
// when a change leaves the measured rectangle as it was (no capture area, or a canvas the camera does not move),
// so a layout never hangs the frame.
#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/Rect.h"

namespace Common::Mother::Universal::Game::BoundedSteps {

inline constexpr int kMaxSteps = 4096;
inline constexpr float kMinOrthographicSize = 1.0f;

inline bool Same(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The measured rectangle to a thousandth of a pixel: the float noise of the camera's transform (767.99994 for a
// picture 768 high) would otherwise start a loop on a game that already fits, and overshoot it by a unit.
inline Engine::Rect Snapped(Engine::Rect r) {
  auto snap = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
  return {snap(r.x), snap(r.y), snap(r.width), snap(r.height)};
}

// Changes the camera's orthographic size by `by`; false (no change) without a camera or below the minimum size.
inline bool Zoom(Engine::Camera* camera, float by) {
  if (camera == nullptr || camera->orthographicSize + by < kMinOrthographicSize) return false;
  camera->orthographicSize += by;
  return true;
}

template <class Measure, class Change, class KeepGoing>
void Repeat(Measure measure, Change change, KeepGoing keepGoing) {
  Engine::Rect rect = measure();
  for (int step = 0; step < kMaxSteps && keepGoing(rect); ++step) {
    if (!change()) return;
    const Engine::Rect next = measure();
    if (Same(next, rect)) return;
    rect = next;
  }
}

}  // namespace Common::Mother::Universal::Game::BoundedSteps

#pragma once
// GameResize: zooms the main camera and moves the game's "Scaler" object, one unit at a time, until the game's
// picture fits the frame's content area. Each step repeats a unit change (the orthographic size by 1, or the
// Scaler by 1 world unit along an axis) and measures the game rectangle again; the second loop of a step runs
// until its own condition fails, so a result may overshoot its target by one unit.
//
// The game rectangle is the on-screen rectangle (pixels, origin bottom left) of the game's capture area, read
// through MeasureGameRect; without a capture area it is empty.
//
// Bounded: a loop also ends after kMaxSteps changes, when a change leaves the measured rectangle as it was (no
// capture area, or a camera that does not move the picture) and before the orthographic size would reach zero.
#include <functional>

#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
}

namespace Common::Mother::Universal::Game {

class GameResize {
 public:
  enum class ResizeTypeX : int { Center = 0, RightAlign = 1 };

  static constexpr int kMaxSteps = 4096;  // BoundedSteps::kMaxSteps
  static constexpr float kMinOrthographicSize = 1.0f;  // BoundedSteps::kMinOrthographicSize

  // A stand-in for the capture area's screen rectangle (tests); empty reads the scene's capture area, and a scene
  // without one measures an empty rectangle.
  static std::function<Engine::Rect()> MeasureGameRect;

  // contentHeight and footerHeight in canvas units.
  static void ResizeGame(Engine::Camera* camera, float contentHeight, float footerHeight, ResizeTypeX type);
};

}  // namespace Common::Mother::Universal::Game

#pragma once
// The screen the app draws on: its size in pixels (1280x720 until the window or a test says otherwise), pixel
// density, safe area and orientation. Screen positions are in pixels from the lower-left corner, y up.
#include "engine/ui/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / static_cast<float>(height()) : 1.0f; }
  // Sizes below 1 pixel are raised to 1. The safe area follows when it covered the whole screen.
  static void SetResolution(int width, int height);
  static float dpi();
  static void SetDpi(float dpi);
  // The part of the screen clear of notches and rounded corners (pixels, origin lower left).
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  // Landscape on a wide screen and portrait on a tall one, unless a device layer sets it.
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace Engine

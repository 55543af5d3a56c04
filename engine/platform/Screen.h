#pragma once
// The screen as the app sees it: size in pixels, safe area, orientation.
//
// The window layer sets the size (SetSize) when its window changes; the app asks for an orientation
// (SetOrientation), and turning between portrait and landscape swaps width and height as a device does, raising
// sizeChanged so the window can follow. A host whose picture can't turn (the desktop window, an offscreen picture
// of a fixed size) says so with SetTurnsWithOrientation(false): the orientation is then recorded and raised but
// the size stays the host's, so no frame lays the screen out for a shape it is not drawn in. The safe area is the
// whole screen unless one is set.
#include <optional>

#include "engine/core/Event.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  static ScreenRect safeArea();
  static ScreenOrientation orientation();

  static void SetSize(int width, int height);
  static void SetSafeArea(std::optional<ScreenRect> area);
  static void SetOrientation(ScreenOrientation orientation);
  // Whether an orientation between portrait and landscape swaps the size (true, as a device does, until a reset).
  static void SetTurnsWithOrientation(bool turns);

  static Event<int, int>& sizeChanged();
  static Event<ScreenOrientation>& orientationChanged();
};

}  // namespace Engine

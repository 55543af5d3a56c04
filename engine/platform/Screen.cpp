/*
 * Holds one process-wide screen state and raises an event when the size or the orientation really
 * changes. Setters store the new values before raising, so a handler that reads the screen back
 * sees them. SetOrientation may go through SetSize, in which case sizeChanged comes before
 * orientationChanged.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  std::optional<ScreenRect> safeArea;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool turnsWithOrientation = true;
  Event<int, int> sizeChanged;
  Event<ScreenOrientation> orientationChanged;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

ScreenRect Screen::safeArea() {
  // Worked out on each call, so the default follows every resize; an area set explicitly stays as
  // given when the screen turns.
  return S().safeArea.value_or(ScreenRect{0, 0, static_cast<float>(S().width), static_cast<float>(S().height)});
}

ScreenOrientation Screen::orientation() { return S().orientation; }

void Screen::SetSize(int width, int height) {
  // Clamped before the comparison, so asking for 0 x 0 on a 1 x 1 screen raises nothing.
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == S().width && height == S().height) return;
  S().width = width;
  S().height = height;
  S().sizeChanged.Raise(width, height);
}

void Screen::SetSafeArea(std::optional<ScreenRect> area) { S().safeArea = area; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (S().orientation == orientation) return;
  S().orientation = orientation;
  const bool wide = S().width > S().height;
  // Portrait on 1280 x 720 gives 720 x 1280. A square screen and AutoRotation never swap.
  const bool turns = (IsPortrait(orientation) && wide) || (IsLandscape(orientation) && !wide && S().width != S().height);
  if (turns && S().turnsWithOrientation) SetSize(S().height, S().width);
  S().orientationChanged.Raise(orientation);
}

void Screen::SetTurnsWithOrientation(bool turns) { S().turnsWithOrientation = turns; }

Event<int, int>& Screen::sizeChanged() { return S().sizeChanged; }
Event<ScreenOrientation>& Screen::orientationChanged() { return S().orientationChanged; }

}  // namespace Engine

/*
 * Keeps the screen's size, density, safe area and orientation in one state shared by the whole
 * program. Safe area and orientation are optional: until set, they are worked out from the current
 * size at each call.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
struct State {
  int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
  float dpi = 96;
  std::optional<Rect> safeArea;
  std::optional<ScreenOrientation> orientation;
};
State state;
// The callback assigns a fresh State, so a field added there is reset along with the others.
const bool registered = Statics::Register([] { state = State{}; });
}  // namespace

int Screen::width() { return state.width; }
int Screen::height() { return state.height; }

void Screen::SetResolution(int width, int height) {
  state.width = std::max(1, width);
  state.height = std::max(1, height);
}

float Screen::dpi() { return state.dpi; }
// Zero, negative and NaN densities fall back to 96.
void Screen::SetDpi(float dpi) { state.dpi = dpi > 0 ? dpi : 96; }

Rect Screen::safeArea() {
  return state.safeArea.value_or(Rect(0, 0, static_cast<float>(state.width), static_cast<float>(state.height)));
}
void Screen::SetSafeArea(Rect area) { state.safeArea = area; }

ScreenOrientation Screen::orientation() {
  if (state.orientation) return *state.orientation;
  // A square screen counts as landscape.
  return state.width >= state.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
void Screen::SetOrientation(ScreenOrientation orientation) { state.orientation = orientation; }

}  // namespace Engine

/*
 * Turns SDL events into calls on the engine's Input queue. Handle switches on the event type,
 * converts positions to pixels counted from the bottom and passes keys through ToKey. Touches go
 * through FingerPointer, which gives a finger a small pointer number when it goes down; fingers_
 * holds it until the finger lifts, so down, move and up of one touch carry the same number.
 */
#include "engine/render/sdl/SdlInput.h"

#include <SDL.h>

#include <array>

#include "engine/ui/Input.h"

namespace Engine {

namespace {

struct KeyMap {
  SDL_Keycode sdl;
  KeyCode key;
};
constexpr std::array<KeyMap, 26> kKeys = {{
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},         {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape},   {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},       {SDLK_LEFT, KeyCode::LeftArrow},  {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},  {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},             {SDLK_PAGEUP, KeyCode::PageUp},   {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_F1, KeyCode::F1},           {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},               {SDLK_F4, KeyCode::F4},           {SDLK_F5, KeyCode::F5},
    {SDLK_F11, KeyCode::F11},             {SDLK_F12, KeyCode::F12},
}};

KeyCode ToKey(SDL_Keycode k) {
  for (const KeyMap& m : kKeys)
    if (m.sdl == k) return m.key;
  // Relies on KeyCode's letters and digits being consecutive, as SDL's are: SDLK_c is 2 past
  // SDLK_a and becomes A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  return KeyCode::None;
}

}  // namespace

int SdlInput::FingerPointer(int64_t fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Finds the lowest number from 1 not in use. The map is ordered by finger, not by number, so a
  // raised id needs another pass: with 2 then 1 held, the first pass ends at 2, the second at 3,
  // and the third finds 3 free.
  int id = 1;
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [f, p] : fingers_)
      if (p == id) {
        taken = true;
        ++id;
      }
  }
  fingers_[fingerId] = id;
  return id;
}

void SdlInput::Handle(const SDL_Event& e, float ppp, int width, int height) {
  const float h = static_cast<float>(height);
  // Mouse positions are in points: at 2 pixels a point and a height of 1600, y = 100 becomes 1600
  // - 200 = 1400.
  auto mouse = [&](int x, int y) { return Vector2{static_cast<float>(x) * ppp, h - static_cast<float>(y) * ppp}; };
  // SDL gives finger positions as fractions of the window, 0 to 1.
  auto finger = [&](float x, float y) { return Vector2{x * static_cast<float>(width), h - y * h}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends made-up mouse events for touches; they are skipped here, as the finger
      // events already report them.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::QueuePointerDown(0, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::QueuePointerUp(0, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (e.motion.state & SDL_BUTTON_LMASK) Input::QueuePointerMove(0, mouse(e.motion.x, e.motion.y));
      else Input::QueueHover(mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::QueueScroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
      break;
    }
    case SDL_FINGERDOWN:
      Input::QueuePointerDown(FingerPointer(e.tfinger.fingerId, true), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // A finger whose press was not seen has no number and is ignored.
      if (const int id = FingerPointer(e.tfinger.fingerId, false); id > 0) Input::QueuePointerMove(id, finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (const int id = FingerPointer(e.tfinger.fingerId, false); id > 0) {
        Input::QueuePointerUp(id, finger(e.tfinger.x, e.tfinger.y));
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key is queued once; repeated characters still arrive as text input.
      if (e.key.repeat) break;
      if (const KeyCode k = ToKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
    default: break;
  }
}

}  // namespace Engine

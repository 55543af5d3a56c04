/*
 * Turns queued raw events into the input state that game code and the UI read during a frame. The
 * Queue* calls only append to the queue in the shared state; BeginFrame clears the previous
 * frame's flags, applies as many events as may land in this frame, then rebuilds the touches and
 * the primary pointer from the result. The polling methods just read that state, so their answers
 * stay the same until the next BeginFrame. Events that must wait stay at the head of the queue in
 * their order.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

constexpr int kMouse = 0;
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr float kDoubleTapSeconds = 0.3f;

// One queued event; kind decides which fields count. Scroll carries its delta in position.
struct RawEvent {
  enum class Kind { Down, Move, Up, Cancel, Hover, Scroll, Key, Text } kind = Kind::Move;
  int pointer = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  bool down = false;
  std::string text;
};

// What is known of one mouse or finger. The ThisFrame flags last until the next BeginFrame,
// frameStart is the base for a touch's delta, and a negative pressTime means it has not been
// pressed yet.
struct Pointer {
  int id = 0;
  Vector2 position;
  Vector2 frameStart;
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool canceledThisFrame = false;
  double pressTime = -1;
  int tapCount = 0;
};

struct State {
  std::vector<RawEvent> queue;
  std::vector<Pointer> pointers;   // by id, ascending
  Vector2 hover;
  Vector2 scroll;
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::string typed;
  std::vector<Touch> touches;
  Input::PrimaryPointer primary;
  std::optional<int> captured;     // the pointer the UI follows while it is held
  bool multiTouch = true;
  bool simulateTouch = true;
  bool holdForPictures = false;
  bool awaitingPicture = false;
  EventHandle sceneLoaded;
};
State state;
// Registers a callback that puts all input state back to its defaults, settings and queued events
// included.
const bool registered = Statics::Register([] { state = State{}; });

// Finds the pointer or inserts it at its place by id, since the binary search needs the ascending
// order. An insertion can move the vector's elements, so don't keep older references across this
// call. A new mouse starts at the last hover position.
Pointer& PointerOf(int id) {
  auto it = std::lower_bound(state.pointers.begin(), state.pointers.end(), id,
                             [](const Pointer& p, int i) { return p.id < i; });
  if (it == state.pointers.end() || it->id != id) {
    Pointer p;
    p.id = id;
    p.position = p.frameStart = id == kMouse ? state.hover : Vector2{};
    it = state.pointers.insert(it, p);
  }
  return *it;
}

// Looks up without creating; null means the pointer has no record.
Pointer* FindPointer(int id) {
  for (Pointer& p : state.pointers)
    if (p.id == id) return &p;
  return nullptr;
}

RawEvent Make(RawEvent::Kind kind, int pointer = 0, Vector2 position = {}) {
  RawEvent e;
  e.kind = kind;
  e.pointer = pointer;
  e.position = position;
  return e;
}

void Queue(RawEvent e) {
  // The UI system runs the input step that empties this queue.
  UISystem::EnsureInstalled();
  state.queue.push_back(std::move(e));
}

// Whether the event must wait for the next frame so that a press and its release land in different frames.
bool MustWait(const RawEvent& e) {
  if (e.kind == RawEvent::Kind::Up || e.kind == RawEvent::Kind::Cancel) {
    const Pointer* p = FindPointer(e.pointer);
    return p && p->pressedThisFrame;
  }
  // A press also waits after a release of the same pointer. A double click queued in one go thus
  // takes four frames: down, up, down, up.
  if (e.kind == RawEvent::Kind::Down) {
    const Pointer* p = FindPointer(e.pointer);
    return p && p->releasedThisFrame;
  }
  // Keys follow the same rule, each key on its own.
  if (e.kind == RawEvent::Kind::Key) {
    const size_t k = static_cast<size_t>(e.key);
    return e.down ? state.up[k] : state.down[k];
  }
  return false;
}

void ApplyEvent(const RawEvent& e) {
  switch (e.kind) {
    case RawEvent::Kind::Down: {
      Pointer& p = PointerOf(e.pointer);
      // A second press of a held pointer is ignored, so it neither restarts the press nor counts
      // as a tap.
      if (p.held) break;
      const double now = Time::unscaledTimeAsDouble();
      // A mouse press 0.2 s after the previous press raises the count from 1 to 2; after 0.5 s it
      // starts again at 1.
      p.tapCount = (p.pressTime >= 0 && now - p.pressTime <= kDoubleTapSeconds) ? p.tapCount + 1 : 1;
      p.pressTime = now;
      p.held = true;
      p.pressedThisFrame = true;
      // Moving frameStart along keeps the jump to the press position out of the touch's delta.
      p.position = p.frameStart = e.position;
      if (e.pointer == kMouse) state.hover = e.position;
      break;
    }
    case RawEvent::Kind::Move: {
      Pointer& p = PointerOf(e.pointer);
      p.position = e.position;
      if (e.pointer == kMouse) state.hover = e.position;
      break;
    }
    case RawEvent::Kind::Up:
    case RawEvent::Kind::Cancel: {
      Pointer& p = PointerOf(e.pointer);
      // A release without a press changes nothing, so no stray release flag is seen.
      if (!p.held) break;
      p.held = false;
      p.releasedThisFrame = true;
      p.canceledThisFrame = e.kind == RawEvent::Kind::Cancel;
      // A cancel is queued without a position, so the pointer keeps its last one.
      if (e.kind == RawEvent::Kind::Up) p.position = e.position;
      if (e.pointer == kMouse && e.kind == RawEvent::Kind::Up) state.hover = e.position;
      break;
    }
    case RawEvent::Kind::Hover:
      state.hover = e.position;
      // While the button is held, hover events leave the pressed pointer's position alone.
      if (Pointer* p = FindPointer(kMouse); p && !p->held) p->position = e.position;
      break;
    case RawEvent::Kind::Scroll: state.scroll += e.position; break;
    case RawEvent::Kind::Key: {
      const size_t k = static_cast<size_t>(e.key);
      if (k == 0 || k >= kKeyCount) break;
      // Only a change sets the flags: repeated down events for a held key don't report another
      // press.
      if (e.down && !state.held[k]) state.down[k] = true;
      if (!e.down && state.held[k]) state.up[k] = true;
      state.held[k] = e.down;
      break;
    }
    case RawEvent::Kind::Text: state.typed += e.text; break;
  }
}

void BuildTouches() {
  state.touches.clear();
  const float dt = Time::unscaledDeltaTime();
  auto touchOf = [&](const Pointer& p, int fingerId) {
    Touch t;
    t.fingerId = fingerId;
    t.position = p.position;
    t.deltaPosition = p.position - p.frameStart;
    t.deltaTime = dt;
    t.tapCount = p.tapCount;
    // The order decides the phase: a press wins over movement in the same frame, and cancel is
    // tested before release because a cancel sets both flags.
    if (p.pressedThisFrame) t.phase = TouchPhase::Began;
    else if (p.canceledThisFrame) t.phase = TouchPhase::Canceled;
    else if (p.releasedThisFrame) t.phase = TouchPhase::Ended;
    else if (t.deltaPosition != Vector2{}) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
  };
  for (const Pointer& p : state.pointers) {
    // Fingers stay listed in their release frame, so pollers see the Ended or Canceled phase.
    if (p.id == kMouse || !(p.held || p.releasedThisFrame)) continue;
    state.touches.push_back(touchOf(p, p.id - 1));
    // With multi-touch off, the list ends at the active finger with the lowest id.
    if (!state.multiTouch) break;
  }
  // The mouse stands in as finger 0 only when no real finger is listed.
  if (state.touches.empty() && state.simulateTouch)
    if (const Pointer* m = FindPointer(kMouse); m && (m->held || m->releasedThisFrame))
      state.touches.push_back(touchOf(*m, 0));
}

void UpdatePrimary() {
  Input::PrimaryPointer& pp = state.primary;
  // Keep following the captured pointer through its release frame; otherwise take the first new press.
  if (state.captured) {
    const Pointer* p = FindPointer(*state.captured);
    // A finger's record is erased after its release frame, so it may be gone here.
    if (!p || (!p->held && !p->releasedThisFrame)) state.captured.reset();
  }
  if (!state.captured) {
    // Goes by ascending id and accepts pointers already held. When the followed finger lifts,
    // another one still down takes over in the next frame, with pressed set but pressedThisFrame
    // not.
    for (const Pointer& p : state.pointers) {
      if (p.pressedThisFrame || p.held) {
        state.captured = p.id;
        break;
      }
    }
  }
  if (state.captured) {
    // The lookup can't fail: the captured id was either just checked or just taken from the list.
    const Pointer& p = *FindPointer(*state.captured);
    pp.pointerId = p.id;
    pp.position = p.position;
    pp.pressed = p.held;
    pp.pressedThisFrame = p.pressedThisFrame;
    pp.releasedThisFrame = p.releasedThisFrame;
    pp.canceled = p.canceledThisFrame;
  } else {
    pp.pointerId = kMouse;
    pp.position = state.hover;
    pp.pressed = pp.pressedThisFrame = pp.releasedThisFrame = pp.canceled = false;
  }
}

// The pointer the mouse API reads: the mouse, or the first finger while the mouse is up.
const Pointer* MousePointer() {
  // An idle mouse gives way to an active finger. The result can be null when the mouse has no
  // record yet, so callers test it.
  const Pointer* mouse = FindPointer(kMouse);
  if (mouse && (mouse->held || mouse->releasedThisFrame || mouse->pressedThisFrame)) return mouse;
  for (const Pointer& p : state.pointers)
    if (p.id != kMouse && (p.held || p.releasedThisFrame)) return &p;
  return mouse;
}

}  // namespace

// Clearing must come before applying, because MustWait reads the ThisFrame flags to tell what
// already happened in this frame. Touches and the primary pointer are derived last, from the flags
// the events have set.
void Input::BeginFrame() {
  // Fingers go once they are no longer held; the mouse record stays, and with it the time of its
  // last press.
  std::erase_if(state.pointers, [](const Pointer& p) { return !p.held && p.id != kMouse; });
  for (Pointer& p : state.pointers) {
    p.pressedThisFrame = p.releasedThisFrame = p.canceledThisFrame = false;
    p.frameStart = p.position;
  }
  state.down.fill(false);
  state.up.fill(false);
  state.typed.clear();
  state.scroll = {};

  size_t applied = 0;
  // Nothing of the queue applies before the loaded scene has been seen: not its presses, nor what came after them.
  for (; !state.awaitingPicture && applied < state.queue.size(); ++applied) {
    // Stops at the first event that has to wait instead of skipping it; later events would
    // otherwise overtake it.
    if (MustWait(state.queue[applied])) break;
    ApplyEvent(state.queue[applied]);
  }
  // Removes only the applied events; the rest are tried again next frame.
  state.queue.erase(state.queue.begin(), state.queue.begin() + static_cast<std::ptrdiff_t>(applied));
  BuildTouches();
  UpdatePrimary();
}

void Input::HoldForPictures(bool on) {
  // Arming twice would add a second scene handler and lose the first one's handle.
  if (on == state.holdForPictures) return;
  state.holdForPictures = on;
  state.awaitingPicture = on;
  if (on) {
    state.sceneLoaded = SceneManager::sceneLoaded().Add([](Scene*, LoadSceneMode) {
      if (state.holdForPictures) state.awaitingPicture = true;
    });
  } else {
    // Removes the handler and clears the stored handle in one step.
    SceneManager::sceneLoaded().Remove(std::exchange(state.sceneLoaded, {}));
  }
}

void Input::NotePictureShown() { state.awaitingPicture = false; }

void Input::NotePictureHeld() {
  if (state.holdForPictures) state.awaitingPicture = true;
}

bool Input::awaitingPicture() { return state.awaitingPicture; }

Vector2 Input::mousePosition() {
  const Pointer* p = MousePointer();
  // The hover position follows the mouse's presses and moves as well, so it also serves when the
  // mouse has no record.
  return p && p->id != kMouse ? p->position : state.hover;
}
bool Input::GetMouseButton(int button) {
  const Pointer* p = MousePointer();
  // Only button 0 is tracked; any other number reads as false.
  return button == 0 && p && p->held;
}
bool Input::GetMouseButtonDown(int button) {
  const Pointer* p = MousePointer();
  return button == 0 && p && p->pressedThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
  const Pointer* p = MousePointer();
  return button == 0 && p && p->releasedThisFrame;
}
Vector2 Input::mouseScrollDelta() { return state.scroll; }
int Input::touchCount() { return static_cast<int>(state.touches.size()); }
Touch Input::GetTouch(int index) {
  // An index out of range gives a default Touch, whose phase is Began.
  if (index < 0 || index >= touchCount()) return Touch{};
  return state.touches[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode key) {
  const size_t k = static_cast<size_t>(key);
  return k < kKeyCount && state.held[k];
}
bool Input::GetKeyDown(KeyCode key) {
  const size_t k = static_cast<size_t>(key);
  return k < kKeyCount && state.down[k];
}
bool Input::GetKeyUp(KeyCode key) {
  const size_t k = static_cast<size_t>(key);
  return k < kKeyCount && state.up[k];
}
// The text is cleared by the next BeginFrame, so copy it to keep it longer.
const std::string& Input::inputString() { return state.typed; }
bool Input::anyKeyDown() {
  // Mouse and finger presses count as well as keys.
  return std::any_of(state.down.begin(), state.down.end(), [](bool b) { return b; }) ||
         std::any_of(state.pointers.begin(), state.pointers.end(), [](const Pointer& p) { return p.pressedThisFrame; });
}

bool Input::multiTouchEnabled() { return state.multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }
bool Input::simulateTouchWithMouse() { return state.simulateTouch; }
void Input::SetSimulateTouchWithMouse(bool enabled) { state.simulateTouch = enabled; }

void Input::QueuePointerDown(int pointerId, Vector2 position) { Queue(Make(RawEvent::Kind::Down, pointerId, position)); }
void Input::QueuePointerMove(int pointerId, Vector2 position) { Queue(Make(RawEvent::Kind::Move, pointerId, position)); }
void Input::QueuePointerUp(int pointerId, Vector2 position) { Queue(Make(RawEvent::Kind::Up, pointerId, position)); }
void Input::QueuePointerCancel(int pointerId) { Queue(Make(RawEvent::Kind::Cancel, pointerId)); }
void Input::QueueHover(Vector2 position) { Queue(Make(RawEvent::Kind::Hover, kMouse, position)); }
void Input::QueueScroll(Vector2 delta) { Queue(Make(RawEvent::Kind::Scroll, kMouse, delta)); }
void Input::QueueKey(KeyCode key, bool down) {
  RawEvent e = Make(RawEvent::Kind::Key);
  e.key = key;
  e.down = down;
  Queue(std::move(e));
}
void Input::QueueText(std::string_view utf8) {
  RawEvent e = Make(RawEvent::Kind::Text);
  // Copies the text, because the event can outlive the caller's buffer while it waits in the
  // queue.
  e.text = std::string(utf8);
  Queue(std::move(e));
}

// Refers to the shared state, which each BeginFrame overwrites.
const Input::PrimaryPointer& Input::primary() { return state.primary; }

}  // namespace Engine

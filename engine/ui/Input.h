#pragma once
// Pointer, touch and keyboard input, as game code polls it (mouse buttons, touches with phases, keys, typed
// text), fed by the platform layer (the SDL window) or by the test harness.
//
// Feeding: Queue* calls record raw events; the frame's input step (UISystem, phase Input) applies them at the
// start of the next frame, in order. A press and its release never fall in one frame: a release queued after a
// press of the same frame waits for the next frame, so a quick click is seen down in one frame and up in the
// next, by pollers and by the UI alike.
//
// Pointers: pointer id 0 is the mouse, ids 1.. are fingers (touch fingerId = pointer id - 1). The UI follows one
// pointer at a time: the one that pressed first, else the mouse hovering. Fingers show as touches (only the first
// one unless multiTouchEnabled) and the first finger also drives the mouse API while the mouse is up. With
// simulateTouchWithMouse (on by default) the held mouse reads as touch 0 when no finger is down, so finger-drag
// code (card swipes) works with a mouse and in tests.
//
// Screen positions are pixels from the lower-left corner, y up.
//
// Presses wait for the picture: a host that shows pictures (the app's window, its screenshots) arms the hold, and
// from then on every scene load (single or additive) holds the queue until a frame of it has been drawn
// (NotePictureShown, from the renderer), and so does every frame the renderer holds for its pictures
// (NotePictureHeld). A press made while a scene's first frames are held then acts on the table the player has
// seen, one frame after it showed, never on one still unseen; the events keep their order. Without the hold (headless runs, tests) events apply at the next frame as always.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None, Backspace, Tab, Return, Escape, Space, Delete, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
  PageUp, PageDown, LeftShift, RightShift, LeftControl, RightControl, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  F11, F12, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G,
  H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Count
};

class Input {
 public:
  // --- polling (the state of the current frame)
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();
  static int touchCount();
  // A copy of the touch at that index (0 .. touchCount-1); an ended touch is listed for the frame it ended in.
  static Touch GetTouch(int index);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame (UTF-8).
  static const std::string& inputString();
  static bool anyKeyDown();

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool simulateTouchWithMouse();
  static void SetSimulateTouchWithMouse(bool enabled);

  // --- feeding (platform layer and harness); pointer 0 is the mouse, 1.. fingers
  static void QueuePointerDown(int pointerId, Vector2 position);
  static void QueuePointerMove(int pointerId, Vector2 position);
  static void QueuePointerUp(int pointerId, Vector2 position);
  static void QueuePointerCancel(int pointerId);
  // Mouse moves without a button held (hover).
  static void QueueHover(Vector2 position);
  static void QueueScroll(Vector2 delta);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string_view utf8);

  // The hold for a scene's first picture (see above). Arming it holds until the next picture; disarming lets the
  // queue go at the next frame.
  static void HoldForPictures(bool on);
  // A frame has been drawn: what is queued applies at the next frame's input step.
  static void NotePictureShown();
  // A frame was held for its pictures (the screen still shows an earlier one): with the hold armed, the queue
  // waits for the next drawn frame, as after a scene load (a loading screen that goes uncovers a table whose
  // first frames are held so).
  static void NotePictureHeld();
  // Whether the queue waits for a picture now.
  static bool awaitingPicture();

  // --- the frame's input step
  static void BeginFrame();

  // What happened to the pointer the UI follows this frame (for the event system).
  struct PrimaryPointer {
    int pointerId = 0;
    Vector2 position;
    bool pressed = false;      // held at the end of the step
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceled = false;
  };
  static const PrimaryPointer& primary();
};

}  // namespace Engine

#pragma once
// The test harness: a fresh engine world per test (statics reset, seeded random, muted and captured log, a
// 1280x720 screen), fixed frame steps, scene loads from builders, objects found by path, and the player's view:
// clicks, drags and swipes through the same raycast the app uses, typing, and the texts and sprites on screen.
//
//   Engine::Testing::Harness engine;
//   engine.LoadScene("Table", [](Engine::Scene& s) { ... });
//   engine.Step(3);
//   EXPECT_TRUE(engine.Click("Canvas/Deal"));       // the press landed on Deal (nothing covered it)
//   EXPECT_EQ(engine.TextOf("Canvas/Credits"), "CREDITS 1,000");
//   engine.Advance(1.5);
//
// Pointer gestures take frames: a click is a press in one frame and a release in the next.
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vector.h"
#include "engine/ui/Input.h"

namespace Engine::Testing {

class Harness {
 public:
  explicit Harness(double frameSeconds = 1.0 / 60.0, int seed = 12345);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Registers the builder and loads it as the single scene; returns once it is loaded (after one frame).
  Scene& LoadScene(std::string name, SceneBuilder builder, int buildIndex = -1);
  // Loads a scene registered beforehand (by the app's own registry, say) as the single scene; returns once it is
  // loaded. The name must be registered.
  Scene& LoadScene(std::string_view name);
  void Step(int frames = 1);
  // From now on every frame first waits for the background queue's work (a file read, a decode), so that what it
  // finishes arrives on the frame after it was asked however loaded the machine is: a run from one seed then
  // repeats frame for frame (a texture that came a frame later once dealt the next deal from other numbers).
  void SettleBackgroundWorkEachFrame() { settleBackground_ = true; }
  // Steps whole frames until at least this much real time has passed.
  void Advance(double seconds);
  // Steps frames until pred() holds, at most maxFrames; returns whether it came to hold.
  template <class Pred>
  bool StepUntil(Pred pred, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }

  // Steps frames until pred() holds or wallSeconds of real time pass, pausing a little real time after each
  // frame: for work that finishes on another thread (a socket answer, the HTTP worker, a file read), which fixed
  // frame steps alone would outrun. Game time still moves by the fixed step per frame. The bound only ends a
  // failing run, so it is wide enough for a loaded machine whose frames are slow.
  template <class Pred>
  bool StepUntilReal(Pred pred, double wallSeconds = 60,
                     std::chrono::microseconds pause = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
      std::this_thread::sleep_for(pause);
    }
    return true;
  }

  // An object by its path from a root of any live scene ("Root/Panel/Button"), active or not.
  GameObject* Find(std::string_view path) const;

  // --- the pointer, through the app's raycast (objects are aimed at at the centre of their rect)
  // Presses and releases at the object's centre; true when the press landed on it or inside it (false when
  // something covers it, it is off screen, inactive or not found; the log says which).
  bool Click(std::string_view path);
  // A click at a screen point; true when it hit anything.
  bool ClickAt(Vector2 screenPoint);
  // Presses on the object, moves by `delta` over `frames` frames and releases; true when the press landed on it.
  bool Drag(std::string_view path, Vector2 delta, int frames = 8);
  // A finger from one object's centre to another's over `frames` frames, then lifted; true when the press landed
  // on the first.
  bool Swipe(std::string_view fromPath, std::string_view toPath, int frames = 8);
  // Raw pointer events (no frame is stepped).
  void PointerDown(Vector2 screenPoint);
  void PointerMove(Vector2 screenPoint);
  void PointerUp(Vector2 screenPoint);
  // The screen point the gestures aim at; nullopt-like (-1, -1) when the object has no rect.
  Vector2 ScreenCenterOf(std::string_view path) const;
  // The frontmost raycast target at a screen point (nullptr: nothing).
  GameObject* ObjectAt(Vector2 screenPoint) const;

  // --- keyboard
  // Types into the selected input field (click it first) over one frame.
  void Type(std::string_view text);
  void PressKey(KeyCode key);
  // A key pressed while a modifier (Shift, Ctrl) is held: both down in one frame, both up in the next.
  void PressKey(KeyCode modifier, KeyCode key);

  // --- what a player sees
  // The plain text (tags removed) of the Text on the object, or of the first Text below it; "" when none.
  std::string TextOf(std::string_view path) const;
  // The same with its rich-text tags.
  std::string RichTextOf(std::string_view path) const;
  // The sprite name the Image on the object shows (a swapped sprite included); "" when none.
  std::string SpriteOf(std::string_view path) const;
  // Whether something of the object is drawn: active, its graphic enabled, not transparent, on screen and not
  // masked away.
  bool IsDrawn(std::string_view path) const;
  bool IsInteractable(std::string_view path) const;
  // Drawn and interactable: what a player sees and can press (a press may still land on something over it).
  bool IsPressable(std::string_view path) const { return IsDrawn(path) && IsInteractable(path); }
  // The paths of every pressable button of the live scenes, in hierarchy order.
  std::vector<std::string> PressableButtons() const;
  // The plain texts drawn this frame, back to front (empty ones left out).
  std::vector<std::string> VisibleTexts() const;
  LogCapture& log() { return log_; }
  double frameSeconds() const { return frameSeconds_; }

 private:
  GameObject* Aim(std::string_view path, const char* gesture, Vector2& point) const;
  bool PressLanded(const GameObject* target) const;
  // Press at `from`, `moves` moves to `to` one per frame, release: whether the press landed on the target.
  bool Gesture(Vector2 from, Vector2 to, int moves, GameObject* target);

  double frameSeconds_;
  bool settleBackground_ = false;
  LogCapture log_;
};

}  // namespace Engine::Testing

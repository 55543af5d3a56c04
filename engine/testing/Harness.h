#pragma once
// The test harness: a fresh engine world per test (statics reset, seeded random, muted and captured log), fixed
// frame steps, scene loads from builders, and objects found by path.
//
//   Engine::Testing::Harness engine;
//   engine.LoadScene("Table", [](Engine::Scene& s) { ... });
//   engine.Step(3);
//   engine.Advance(1.5);
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine::Testing {

class Harness {
 public:
  explicit Harness(double frameSeconds = 1.0 / 60.0, int seed = 12345);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Registers the builder and loads it as the single scene; returns once it is loaded (after one frame).
  Scene& LoadScene(std::string name, SceneBuilder builder, int buildIndex = -1);
  void Step(int frames = 1);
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

  // An object by its path from a root of any live scene ("Root/Panel/Button"), active or not.
  GameObject* Find(std::string_view path) const;
  LogCapture& log() { return log_; }
  double frameSeconds() const { return frameSeconds_; }

 private:
  double frameSeconds_;
  LogCapture log_;
};

}  // namespace Engine::Testing

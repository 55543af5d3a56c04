#pragma once
// A harness with one screen-space canvas (1280x720, scale 1) for UI tests; build() fills it.
#include <functional>

#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"

namespace EngineTests {

struct UiScene {
  Engine::Testing::Harness engine;
  Engine::GameObject* canvas = nullptr;

  void Load(const std::function<void(Engine::Scene&, Engine::GameObject* canvas)>& build) {
    engine.LoadScene("UiTest", [&](Engine::Scene& scene) {
      canvas = Engine::UI::NewCanvas(scene, "Canvas");
      build(scene, canvas);
    });
    engine.Step();
  }
};

}  // namespace EngineTests

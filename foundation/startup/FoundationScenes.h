#pragma once
// The scenes of the foundation: the start-up scene (build index 0), which holds the start-up, the loader with
// its loading screen, the pop-up loader and the idle time-out, and the empty memory-flush scene "MemoryUnload" (build index 3).
// Register also enters the foundation's pop-up prefabs (the alert) by address.
namespace Engine {
class GameObject;
class Scene;
}

namespace Common::Core {

class FoundationScenes {
 public:
  static constexpr const char* kStartupSceneName = "Init_Universal";
  // Above every scene's canvases.
  static constexpr int kLoadingScreenSortingOrder = 1000;
  // Over the scenes, under the loading screen.
  static constexpr int kPopupSortingOrder = 800;

  // Registers both scenes with the scene manager by name and build index.
  static void Register();
  static void BuildStartupScene(Engine::Scene& scene);
  // The loader's object with its loading screen (panel, decorative bar, progress bar; hidden).
  static Engine::GameObject* BuildLoader(Engine::Scene& scene);
  // The pop-up loader on its own canvas: the input blocker (hidden until a pop-up opens) behind the content, and
  // the pop-up list (the alert).
  static Engine::GameObject* BuildPopupLoader(Engine::Scene& scene);
  static void BuildMemoryFlushScene(Engine::Scene& scene);
};

}  // namespace Common::Core

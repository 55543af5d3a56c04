/*
 * Answers fixed scene names and build indices, and judges the screen's shape from its size.
 */
#include "foundation/startup/App.h"

#include "engine/platform/Screen.h"

namespace Common::Core {

std::string App::GetScene(Scenes scene) {
  switch (scene) {
    case Scenes::Mother:
      return kMotherSceneName;
    case Scenes::MemoryFlush:
      return kMemoryFlushSceneName;
    default:
      return {};
  }
}

int App::GetSceneIndex(Scenes scene) {
  switch (scene) {
    case Scenes::Mother:
    case Scenes::MemoryFlush:
      return static_cast<int>(scene);
    default:
      // Zero is also the index of Init, so the fallback names that scene.
      return 0;
  }
}

bool App::IsWidescreen() { return IsWidescreen(Engine::Screen::width(), Engine::Screen::height()); }

bool App::IsWidescreen(int width, int height) {
  if (width <= height) return false;
  // Converted before dividing, as whole numbers would turn 1920 / 1080 into 1. That size gives
  // 1.78 and is wide; 960 x 640 gives 1.5 and isn't.
  return static_cast<float>(width) / static_cast<float>(height) > 1.51f;
}

}  // namespace Common::Core

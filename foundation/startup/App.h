#pragma once
// App: the edition this build is, the whole scenes the loader switches between (names and build indices), the
// free game and the wide-screen rule. The edition is fixed when the app is built: this build is the poker app,
// and the keno and sales-edition branches are present but not taken.
#include <string>

#include "foundation/catalogue/Game.h"

namespace Common::Core {

class App {
 public:
  enum class AppType : int { Quendral = 0, Varnello = 1, OrvixSales = 2, None = 3 };

  // Each value is the scene's index in the build list.
  enum class Scenes : int { Init = 0, Mother = 1, MemoryFlush = 3 };

  static constexpr AppType CurrentAppType = AppType::Quendral;

  static constexpr bool IsQuendral() { return CurrentAppType == AppType::Quendral; }
  static constexpr bool IsVarnello() { return CurrentAppType == AppType::Varnello; }
  static constexpr bool IsOrvix() { return CurrentAppType == AppType::OrvixSales; }
  static constexpr bool IsQV() { return CurrentAppType != AppType::OrvixSales; }

  // The free game the hub offers.
  static constexpr Game FreeGame = Game::Halvory3510;

  static constexpr const char* kMotherSceneName = "Mother_Universal";
  static constexpr const char* kMemoryFlushSceneName = "MemoryUnload";

  // "Mother_Universal" for Mother, "MemoryUnload" for MemoryFlush, empty text for any other value (Init too).
  static std::string GetScene(Scenes scene);
  static std::string MotherScene() { return kMotherSceneName; }
  // The build index: the value itself for Mother and MemoryFlush, 0 for anything else.
  static int GetSceneIndex(Scenes scene);
  static constexpr bool IsMotherScene(int buildIndex) { return buildIndex < 4; }

  // The screen is wider than high and width / height > 1.51.
  static bool IsWidescreen();
  static bool IsWidescreen(int width, int height);
};

}  // namespace Common::Core

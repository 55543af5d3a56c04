#pragma once
// GameShellView: what the tablet chat window needs of the in-game shell: whether the shell is showing, whether
// the game has its standard size, and the height of the shell's content area. The shell lives in its own area;
// the app forwards its visibility event into onBecameVisible and fills the two slots when it is wired.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"

namespace Common::Mother::Universal::Game::Chat {

class GameShellView {
 public:
  GameShellView() = delete;

  // Raised with true when the in-game shell is shown, false when it is hidden.
  static inline Engine::Event<bool> onBecameVisible;
  // The active game has the standard size (the other is wide); empty: standard.
  static inline std::function<bool()> isStandardSize;
  // The height of the shell's content area; empty: 0.
  static inline std::function<float()> contentAreaHeight;

  static bool IsStandardSize() { return !isStandardSize || isStandardSize(); }
  static float ContentAreaHeight() { return contentAreaHeight ? contentAreaHeight() : 0.0f; }

 private:
  static inline const bool registered_ = Engine::Statics::Register([] {
    onBecameVisible.Clear();
    isStandardSize = {};
    contentAreaHeight = {};
  });
};

}  // namespace Common::Mother::Universal::Game::Chat

#pragma once
// YorrelLineRenderManager: hides every drawn pay line (renderLine, class-wide) while another screen covers the
// game: help, see pays (both ignored while the about-game view is open), the in-game menu, the pick screen, the
// login, paytable and players-club screens, the about-game view; each one's close shows them again.
#include "engine/core/Behaviour.h"

namespace Poker::Yorrel {

class YorrelLineRenderManager : public Engine::Behaviour {
 public:
  static bool renderLine;
  bool aboutGameOpen = false;

 protected:
  void Awake() override { renderLine = true; }
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void Covered(bool covered, bool unlessAboutGame);
};

}  // namespace Poker::Yorrel

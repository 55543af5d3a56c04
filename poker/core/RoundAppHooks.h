#pragma once
// RoundAppHooks: fills the foundation's AppHooks::round with the round engine's answers, so that the app-wide
// services below the poker core (the idle time-out, the alert panel, the game audio) can tell its states apart
// without including it. The app installs it when it is wired; tests of those services install it too.
namespace Poker {

class RoundAppHooks {
 public:
  static void Install();
};

}  // namespace Poker

#pragma once
// RoundAppHooks: fills the foundation's AppHooks::round with the round engine's answers, so that the app-wide
// services below the poker core (the idle time-out, the alert panel, the game audio) can tell its states apart
// without including it. The app installs it when it is wired; tests of those services install it too.
namespace Poker {

class RoundAppHooks {
 public:
  static void Install();
  // Fills the backend's round hooks (BackendHooks::round), through which the score post reaches the round engine:
  // the round's winnings, the returned bankroll, offline credits and the release of the waiting round.
  static void InstallBackendHooks();
};

}  // namespace Poker

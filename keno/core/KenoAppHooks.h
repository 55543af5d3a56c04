#pragma once
// KenoAppHooks: what the layers below keno ask of a keno game, filled when the app is wired (after the poker
// round's hooks):
// - AppHooks::keno, the keno state machine's begin event, so the idle time-out of the keno and sales editions can
//   follow a keno round without including it;
// - BackendHooks::round's win, tracked credits and offline credits answer for the keno game while a keno scene
//   runs (a KenoGameStateManager exists) and hand over to the hooks installed before otherwise, so one app plays
//   both kinds of game. The end of a posted keno round comes through APIInterface::onScoreUpdateFinished.
namespace Keno {

class KenoAppHooks {
 public:
  static void Install();
};

}  // namespace Keno

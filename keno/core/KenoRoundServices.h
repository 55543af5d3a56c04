#pragma once
// KenoRoundServices: what the keno engine asks of areas it cannot reach itself, the in-game frame's play mode and
// game menu (the shell, built on top of the keno core), and the round post. The app installs an implementation
// that forwards to the shell once it exists; tests install a stand-in.
//
// Without one, a keno scene plays as a stand-alone game: training play (so rounds are never posted and forced
// draws act) and no game menu (game identifier -1).
#include <functional>

namespace Keno {

class KenoRoundServices {
 public:
  // An installed object that dies uninstalls itself: the seam then reads the built-in answers, never a dead object.
  virtual ~KenoRoundServices();

  // GameUIController::CurrentPlayMode is Tracking (not Training).
  virtual bool IsTrackingPlay() { return false; }
  // GameMenu::GetGameIdentifier: -1 without a game menu or catalogue record (every keno game).
  virtual int GetGameIdentifier() { return -1; }
  // The round post of the backend: the default sets GameAPI's total bet on the round to the stake taken and posts
  // through APIInterface::SendRoundDetails (GameAPI reads the keno win through the hooks KenoAppHooks fills); the
  // deal was counted at the round's start by the frame, and a round not dealt in the held session is not posted. The
  // answer's end (APIInterface::onScoreUpdateFinished) ends the ServerConnection state; the returned bankroll
  // reaches the keno credits through the same hooks.
  virtual void SendRoundDetails(int totalBet, int winnings);
  // GameUIController::AddBonusBet when the game frame exists: a bet taken during the round (bought balls) joins
  // the round's reported total bet. Nothing without a frame.
  virtual void AddBonusBet(int bet) { (void)bet; }

  // The caller keeps ownership; nullptr puts the defaults back. A statics reset uninstalls it.
  // Whether the app (or a test) has installed its own; the wiring check asks.
  static bool Installed();
  static void Install(KenoRoundServices* services);
  static KenoRoundServices& Get();
};

}  // namespace Keno

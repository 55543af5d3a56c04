#pragma once
// KenoRoundServices: what the keno engine asks of areas it cannot reach itself: the in-game frame's play mode and
// game menu (the shell, built on the keno core) and the keno round post of the backend's game sessions, which the
// backend client does not have yet. The app installs an implementation that forwards to them; tests install a
// stand-in.
//
// Without one, a keno scene plays as a stand-alone game: training play (so rounds are never posted and forced
// draws act), no game menu (game identifier -1), and the post goes to the backend facade's round post.
#include <functional>

namespace Keno {

class KenoRoundServices {
 public:
  virtual ~KenoRoundServices() = default;

  // GameUIController::CurrentPlayMode is Tracking (not Training).
  virtual bool IsTrackingPlay() { return false; }
  // GameMenu::GetGameIdentifier: -1 without a game menu or catalogue record (every keno game).
  virtual int GetGameIdentifier() { return -1; }
  // The round post of the backend (GameAPI: the round's total bet and the keno game's winnings). Its answer must
  // end the ServerConnection state: it may write the returned bankroll to KenoGameStateManager::SetCredits or
  // switch to offline credits, then calls FinishServerConnectionState. The default posts through
  // APIInterface::SendRoundDetails, whose answer (onScoreUpdateFinished) the manager takes as that end.
  virtual void SendRoundDetails(int totalBet, int winnings);

  // The caller keeps ownership; nullptr puts the defaults back. A statics reset uninstalls it.
  static void Install(KenoRoundServices* services);
  static KenoRoundServices& Get();
};

}  // namespace Keno

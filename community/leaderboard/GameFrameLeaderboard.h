#pragma once
// GameFrameLeaderboard: drives the strip that stands in the newer game frame ("GameUI_Poker"). The older frame
// tells its strip what to do (InGameUIManager's online, offline, tracking and anonymous steps); the newer frame
// knows nothing of a strip, so this follower does the same from the frame's own events: whenever the frame shows
// or hides, its play mode changes or the connection flips, it decides again.
//
//   frame hidden, an anonymous or signed-out player, or training play -> the strip hides
//   offline (tracking play)                                             -> rows cleared, the offline line
//   online (tracking play)                                              -> Reset (rows of another game cleared,
//                                                                          the strip shown, the refresh tracker
//                                                                          restarted), the frame's game set, and
//                                                                          the first list asked for at once
//
// It sits on the strip's object beside the LeaderboardManager and does nothing while the scene has the older
// frame (or no newer frame).
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core::AppUI::Leaderboard {

class GameFrameLeaderboard : public Engine::Behaviour {
 public:
  void Follow();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle visible_, mode_, network_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI::Leaderboard

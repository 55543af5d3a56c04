#pragma once
// LeaderboardWindow: the whole of today's list for the game being played, in a window over an in-game frame: the
// phone form (MobileLeaderboard: the game's name and picture over the rows) in the phone frame, the tablet form
// (TabletLeaderboard: its sheet coloured by the connection) in the other poker frames. A press on the strip opens
// it; its close button or a press beside it closes it. The view asks for the list as the window opens and again
// 20 seconds after each answer while it stays open.
//
// Object paths under the frame: "Leaders/Backdrop", "Leaders/Window" (with "Title", "Glass" in the phone form,
// "Status", "Leader0".."Leader9", "Player", "Close"); the strip's opener is "<strip>/Background/Open".
#include "engine/core/GameObject.h"

namespace Common::Core::AppUI::Leaderboard {

class LeaderboardWindow {
 public:
  static constexpr const char* kTitle = "TODAY'S LEADERS";
  static constexpr int kRows = 10;

  // The window under the frame's object (hidden) and the strip's opener over its background.
  static Engine::GameObject* Build(Engine::GameObject* frame, Engine::GameObject* stripBackground, bool phone);
};

}  // namespace Common::Core::AppUI::Leaderboard

#pragma once
// LeaderboardStrip: the in-game leaderboard strip as the frames show it, and the wiring that lets the frames reach
// it. The frames (shell, keno) do not link the community: each frame's scene builder places an empty slot where
// the strip may stand without covering the table, and calls InGameUIHooks::leaderboard.Build with it; Build makes
// the manager (the keno form for keno), the background, the title, the alert line, the message box and the ten
// rows inside that slot.
//
// Layout: the slot's shape decides the strip's. A slot at least three times as wide as it is tall holds one line:
// the title on the left, then the rows left to right: row 0, then the message box (two rows wide) when the server sends a message, then rows 1 to
// 7; without a message rows 1 to 9 close up behind row 0 (leaderboardSpacePadding is one row's width). Any other
// slot holds a column: the title, then the rows top to bottom, the message box in the place of rows 8 and 9 (no
// shift: the rows share their x).
//
// In the poker frames the strip also gives way to the player's hand (LeaderboardStripClearance), and a press on it
// opens the whole list in a window (LeaderboardWindow: the phone form in the phone frame, the tablet form in the
// others).
//
// InstallHooks fills InGameUIHooks::leaderboard (Build and the frame's calls to the scene's strip) and
// CommunityHooks::shell's questions about the frame (tracking play, offline, the game) with the older frame, or
// with the newer frame where the scene has only that one.
#include "community/leaderboard/LeaderboardManager.h"
#include "engine/core/GameObject.h"

namespace Common::Core::AppUI::Leaderboard {

class LeaderboardStrip {
 public:
  static constexpr const char* kTitle = "TODAY'S LEADERS";
  static constexpr const char* kLineTitle = "TODAY'S\nLEADERS";  // a line tall enough for two lines
  static constexpr const char* kLowLineTitle = "LEADERS";
  static constexpr const char* kNoPicture = "ui_circle";

  static LeaderboardManager* Build(Engine::GameObject* slot, bool keno);
  static void InstallHooks();
};

}  // namespace Common::Core::AppUI::Leaderboard

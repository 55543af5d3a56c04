#pragma once
// ShellLook: the colours and the label style the shell's frames and windows share (frames, chooser, paytable
// choosers, help), so every part of the shell reads as one app over the tables.
#include "engine/core/Color.h"
#include "engine/ui/UIBuild.h"

namespace Common::Mother::Universal::Game::ShellLook {

inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(244, 238, 222);
inline constexpr Engine::Color kStrip = Engine::Color(0.02f, 0.05f, 0.10f, 0.80f);
// The dark sheet under a full-screen window, nearly opaque so the table does not show through.
inline constexpr Engine::Color kSheet = Engine::Color(0.02f, 0.05f, 0.10f, 0.94f);

// The sorting order of the shell's windows and choosers that cover the whole table (the frame's windows, the game
// chooser): over the side bar's kept canvas (600), so they cover its menu button as they cover the table, and under
// the big-win show (700), the pop-ups (800) and the alerts.
inline constexpr int kCoverSortingOrder = 650;

// The leaderboard strip's slot in the older poker frame: one line in the band between the main hand and the play
// bar, right of the table's game-over line, so it covers no card, button or pays. (The hub's frame keeps its strip
// in a window instead: some tables put their win lines, nags and prompts in that band.)
inline Engine::UI::Place LeaderboardStripPlace() { return Engine::UI::At(Engine::UI::Anchor::BottomRight, -8, 102, 794, 46); }

// Bold, shrunk to fit; labels on buttons take the soft shadow.
inline Engine::UI::TextStyle Style(int size, Engine::Color color = kCream,
                                   Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, bool shadow = false) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .bestFit = true,
          .shadow = shadow};
}

// The chooser windows' labels: centred, with the soft shadow, so they read over the buttons and the sheet alike.
inline Engine::UI::TextStyle ShadowedStyle(int size, Engine::Color color = kCream) {
  return Style(size, color, Engine::TextAnchor::MiddleCenter, /*shadow=*/true);
}

}  // namespace Common::Mother::Universal::Game::ShellLook

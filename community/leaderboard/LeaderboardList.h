#pragma once
// LeaderboardList: the scene data every list view shares (the hub's, the phone's and the tablet's): a column of
// Leader rows (position, picture, name, score, and the highlight that marks the player's row) from a given top,
// the status label over them, and the player's own row under the list ("YOU", always highlighted). Each screen
// brings its own colours and sizes.
#include "community/leaderboard/Leaderboard.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

struct LeaderboardListLook {
  Engine::Color gold, soft, text;
  Engine::Color rowBand, playerBand;
  float width = 412;             // a row's width
  float rowHeight = 38, rowStep = 40;
  int rows = 10;
  int textSize = 17;
};

class LeaderboardList {
 public:
  // The rows from rowsTop (from the board's top, negative) down; the status label in the rows' place.
  static void Build(Leaderboard& view, Engine::GameObject* board, const LeaderboardListLook& look, float rowsTop);
};

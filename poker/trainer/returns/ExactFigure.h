#pragma once
// ExactFigure: one figure a game states, computed exactly from the game's rules rather than measured on played
// rounds: what a paytable of the game returns at the full bet with good play, in percent. A game whose figures are
// all computed so has one function that gives them all (Poker::Games::ExactFigureGames lists it), and
// quendral-game-returns --write-table writes the game's rows in GameReturnsTable.cpp from that function.
#include <vector>

#include "poker/core/cards/GameFamily.h"

namespace Common::Stoplight {

struct ExactFigure {
  Poker::GameFamily family;
  double percentage;  // 99.36 for 99.36 %, every digit the computation gives (the table keeps two decimals)
  // The hand count of the scenes the figure is for, where the game returns apart by its hands; 0: every scene.
  int hands = 0;
};

using ExactFigures = std::vector<ExactFigure>;

}  // namespace Common::Stoplight

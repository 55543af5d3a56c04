#pragma once
// PokerGames: the one list of the poker families' scene registrations. The app's scene registry and both picture
// tools call it, so a new family joins all three by adding its line here. And the one list of the games whose
// stated figures are computed exactly from their rules.
#include <span>

#include "foundation/catalogue/Game.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Games {

// Registers the root scenes (and hand-count and game-type scenes) of every built poker family.
void RegisterAllScenes();
// Registers the scene of every variant the families' choosers offer (Glendor_5H_DDB), each built by its game's own
// table builder.
void RegisterAllVariantScenes();

// A game that states figures computed exactly from its rules gives the one function that computes them all: a
// figure for every paytable any of its scenes offers (for each hand count where it returns apart by its hands).
// quendral-game-returns --write-table writes the game's rows from it, stamped with the fingerprint of the game's
// code and of each paytable's rows like every other row; the scene sweep checks those fingerprints, and the table
// test recomputes every game's rows and compares them with the table (the longest, the bonus streak's, in well
// under a minute).
struct ExactFigureGame {
  Common::Core::Game game;
  Common::Stoplight::ExactFigures (*figures)();
};
std::span<const ExactFigureGame> ExactFigureGames();

}  // namespace Poker::Games

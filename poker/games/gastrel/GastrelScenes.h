#pragma once
// Gastrel Poker, the peek game: three hands of Jacks or Better at up to 5 a hand, and a peek bonus of 1 a hand.
// With the full bet (5 + 1 on every hand, or BET MAX) the round is a peek round: hand 0's cards fly in, the card
// it would draw first is peeled up in the peek window, and on the draw that card becomes the first replacement
// card of every hand. Super Gastrel Poker (SuperGastrelScenes.h) builds on the same table.
//
// Object paths: "Table/Peek/Window" (the peel film, frames "Frame<i>" with "Face", "WildRed", "WildBlack"),
// "Table/Peek/Title", "Table/Peek/ToPeek" (the bet-max prompt over the window), "Table/Peek/Nag" (with "Message"
// and "Flash"), "Table/Flights/Card" (the flying-card template), "Table/Flights/Path<slot>";
// "Table/Hands/Hand<i>/Peek<slot>" (the peek mark, with "Label") and ".../PeekGlow<slot>".
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Gastrel {

inline constexpr const char* kGastrelRoot = "Gastrel_ROOT";

// Where the lane at the right stands (canvas pixels, y up, origin at the centre): the peek window over the nag,
// which the super game's burn control shares.
struct PeekLane {
  static constexpr float x = 517, width = 206;
  static constexpr float windowY = 148, windowHeight = 168, windowWidth = windowHeight * 150 / 210;
  static constexpr float nagY = 14, nagHeight = 64;
};

// The chooser's variants: three hands of Jacks or Better or of Deuces Wild (Gastrel_3H_JB, Gastrel_3H_DW).
Common::Core::UI::GameMenuDesign GastrelChooser();
// The peek game's table; the super game starts from it and swaps its classes.
Table::TableDesign GastrelTableDesign();
// The peek parts over a built table (the window and its film, the flights, the peek marks, the nags), wired to
// the scene's Gastrel controller and play screen.
void BuildPeekParts(const Table::TableParts& parts);
void BuildGastrelRoot(Engine::Scene& scene);
// Registers "Gastrel_ROOT" and "SuperGastrel_ROOT" (the catalogue records' root scenes) as addressable scenes.
void RegisterScenes();

}  // namespace Poker::Gastrel

#pragma once
// Pimsell Poker, the deal-bet game: five hands of draw poker where every hand carries a draw bet and a deal bet.
// With deal bets every hand is dealt its own cards and paid on them from the deal pays; hand 0's holds are then
// drawn on every hand and paid from the standard pays. Its root scene "Pimsell_ROOT" offers three Double Bonus
// paytables, whose dealt hands pay from the game's own deal rows (PimsellDealRows).
//
// Object paths: "Table/Tallies/Deal/Line<i>" and "Table/Tallies/Draw/Line<i>" (each "Top", "Bottom", "Center",
// "Amount"), "Table/Tallies/Deal/Pays" and ".../Draw/Pays" (the totals, "Background", "Text"),
// "Table/HoldReminder", "Table/BlinkHold", "Table/Nag/Nag30|Nag50|Nag100"; the pays window's deal table
// "Table/SeePays/Window/Panel/Deal" ("Heading", "Names", "Mark<i>", "Coin<i>", "Pay<i>") and the standard table's
// heading ".../Panel/DrawHeading".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Pimsell {

inline constexpr const char* kPimsellRoot = "Pimsell_ROOT";
inline constexpr int kHands = 5;
inline constexpr int kCoinsPerHand = 5;

// The paytables the game offers, and the rows every one of them pays a dealt hand's deal bet from.
const std::vector<GameFamily>& PimsellPaytables();
PaytableRows PimsellDealRows();

Table::TableDesign PimsellTableDesign();
void BuildPimsellRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; PimsellFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
void RegisterScenes();

}  // namespace Poker::Pimsell

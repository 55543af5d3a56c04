#pragma once
// Dohven Poker: the free game with a second, draw multiplier. Three hands of Jacks or Better; Bet Per Hand climbs
// 1..5, then 6 and 7 with one and two multiplier coins. One coin draws a deal multiplier as in the free game; two
// also draw a draw multiplier revealed on one of hand 0's drawn places, and the round pays at their sum (up to
// 20, the 20 for a dealt royal flush).
//
// Object paths beside the free game's (poker/games/halvory/HalvoryScenes.h): "Table/Halvory/DealDraw" (the
// deal/draw box, "DealDraw/Deal" and "DealDraw/Draw" its labels), the see-pays window's
// "SeePays/Window/Panel/Bonus" and ".../TotalBet", and the pick board's "Forcing/DealDraw" toggle.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Games::Poker::Dohven {

inline constexpr const char* kDohvenRoot = "Dohven_ROOT";

::Poker::Table::TableDesign DohvenTableDesign();
void BuildDohvenRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Games::Poker::Dohven

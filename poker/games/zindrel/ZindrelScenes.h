#pragma once
// Zindrel Poker: three hands of draw poker with a split bet of up to 5 per hand and a bonus coin on top. A round
// dealt at the full bet (5 + 1 on every hand) draws one column of the paytable's multiplier table: one to three
// pay categories pay 2X to 10X in that round, shown as tabs beside the pay guides.
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Zindrel {

inline constexpr const char* kZindrelRoot = "Zindrel_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 1;
inline constexpr int kHighestMultiplier = 10;

// The offered paytable's multiplier table.
std::vector<ZindrelMultiplier> ZindrelMultiplierRows(GameFamily family);
std::vector<GameFamily> ZindrelFamilies();
// What each paytable returns at the full bet to a player who holds for the column shown (the stated figures;
// ZindrelColumnValues.cpp).
Common::Stoplight::ExactFigures ExactFigures();

Table::TableDesign ZindrelTableDesign();
void BuildZindrelRoot(Engine::Scene& scene);
// Registers "Zindrel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Zindrel

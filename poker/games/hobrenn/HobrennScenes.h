#pragma once
// Hobrenn Up Poker: ten hands of draw poker on the hands-bet panel (5 a hand and 2 more for the rack) under a
// rack of six hand categories. With every hand at 7 the rack is on: after the hold the categories hand 0 can still
// make light up and get a ball, each hand finishing in one counts a hit, and the lit awards are paid with the hands.
//
// Object paths: "Table/Rack" (the rack), "Table/Rack/Display<i>" (i = 0 .. 5, each a HobrennBonusDisplay with
// "Plate", "Name", "Pocket", "Credits/Label" and "Sparkle"), "Table/Rack/Message", "Table/Rack/Balls/Ball<k>".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/hobrenn/HobrennBonusData.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Hobrenn {

inline constexpr const char* kHobrennRoot = "Hobrenn_ROOT";
inline constexpr int kHands = 10;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 2;

// The rack's award table for a paytable of the given game type.
std::vector<HobrennHandResultData> HobrennAwards(GameType type);
// The chooser: a button per game type the rack has awards for, each with the paytables its table plays.
Common::Core::UI::GameMenuDesign HobrennChooser();
Table::TableDesign HobrennTableDesign(GameType type);
void BuildHobrennRoot(Engine::Scene& scene);
// What each paytable returns at the rack's bet with the best hold of the hands and the rack together (the stated
// figures; HobrennRackValues.cpp).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "Hobrenn_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Hobrenn

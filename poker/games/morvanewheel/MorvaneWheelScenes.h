#pragma once
// The hundred-hand wheel game (MorvaneWheel): draw poker on a hundred hands in ten rows of ten. At the top bet
// (five coins and the bonus coin) every four of a kind raises its row's multiplier, and the rows' multipliers are
// spent on prize-wheel spins (a wheel for every ten, x10 at most) paid with the hands.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Games::Poker::MorvaneWheel {

inline constexpr const char* kMorvaneWheelRoot = "MorvaneWheel_100H";

// The chooser: one button per game type (Jacks or Better, Bonus, Double Double Bonus, Deuces Wild), each with its
// one paytable.
Common::Core::UI::GameMenuDesign MorvaneWheelChooser();
// The game's table: the many-hand table with the wheel game's classes, paytables and layout.
::Poker::Table::TableDesign MorvaneWheelTableDesign();
void BuildMorvaneWheelRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Games::Poker::MorvaneWheel

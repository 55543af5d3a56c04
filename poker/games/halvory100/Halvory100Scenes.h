#pragma once
// Halvory 100 Play: the free game's random pay multiplier on the hundred-hand table, drawn knowing the coming
// hand. Bet Per Hand climbs 1..5, then 6 with the multiplier coin; the multiplier shows on the plate right of
// hand 0 and the reveal plays on hand 0's card. The win list right of hand 0 is built from the active paytable,
// one coloured line per category with the hands counted and the multiplied pay.
//
// Object paths beside the many-hand table's: "Table/Halvory/..." (poker/games/halvory/HalvoryScenes.h),
// "Table/WinList/Side/<line>" (the open lines, "Count", "Name" and "Win"), "Table/WinList/HandZero/<single>".
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Games::Poker::MorvaneHalvory {

inline constexpr const char* kHalvory100Root = "Halvory100_ROOT";

void BuildHalvory100Root(Engine::Scene& scene);
Common::Core::UI::GameMenuDesign Halvory100Chooser();
void RegisterScenes();

}  // namespace Games::Poker::MorvaneHalvory

#pragma once
// Super Gastrel Poker, the burn-or-hold peek game: the peek game's table (three hands of Jacks or Better, 5 a hand
// and a peek bet) where the peek card is taken out of every pack as soon as the deal is shown, tried in hand
// 0's five places (a royal flush it makes is paid at once) and then burned (the default) or held by the player.
// Gastrel's RegisterScenes registers its root scene too.
//
// Object paths (besides the peek game's): "Table/Peek/Burn" (the burn-or-hold button, with "BurnGraphic" and
// "HeldGraphic"), "Table/Peek/Burned" (the burning over the peek window).
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::SuperGastrel {

inline constexpr const char* kSuperGastrelRoot = "SuperGastrel_ROOT";

// The chooser's variants, as the peek game's (SuperGastrel_3H_JB, SuperGastrel_3H_DW).
Common::Core::UI::GameMenuDesign SuperGastrelChooser();
Table::TableDesign SuperGastrelTableDesign();
void BuildSuperGastrelRoot(Engine::Scene& scene);

}  // namespace Poker::SuperGastrel

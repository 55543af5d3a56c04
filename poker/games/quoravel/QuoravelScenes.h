#pragma once
// Quoravel Poker: three hands of draw poker with a split bet of up to 5 a hand and a bonus bet of 5 a hand on top
// that arms the streak boxes: three boxes above the hands collect increments from the dealt hands and drop one by
// one into the bottom slot, whose value multiplies every hand's final win.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Quoravel {

inline constexpr const char* kQuoravelRoot = "Quoravel_ROOT";

Table::TableDesign QuoravelTableDesign();
void BuildQuoravelRoot(Engine::Scene& scene);
// Registers "Quoravel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Quoravel

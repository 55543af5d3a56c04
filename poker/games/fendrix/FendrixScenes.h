#pragma once
// Fendrix Poker: three hands of Jacks or Better with a split bet of up to 5 per hand and a bonus bet of 1 on top;
// a four of a kind on a hand bet 6 spins the prize wheel (100 to 2000 credits) after the draw.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Fendrix {

inline constexpr const char* kFendrixRoot = "Fendrix_ROOT";

Table::TableDesign FendrixTableDesign();
void BuildFendrixRoot(Engine::Scene& scene);
// Registers "Fendrix_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Fendrix

#pragma once
// Nesbro: the reel grid game on three grids at once (nine lines each, up to 5 credits a line): grid 1 large at
// the bottom, grids 2 and 3 above it; SELECT HANDS plays one, two or three grids, the grids not played stay dark.
// After the draw the winning lines are walked one by one and summed up in pay boxes beside grid 1.
#include "engine/core/Scene.h"
#include "poker/games/yorrel/YorrelTable.h"

namespace Poker::Nesbro {

inline constexpr const char* kNesbroRoot = "Nesbro_ROOT";
inline constexpr int kGrids = 3;
inline constexpr int kMaximumBetPerLine = 5;

Yorrel::ReelTableDesign NesbroDesign();
void BuildNesbroRoot(Engine::Scene& scene);
// Registers "Nesbro_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Nesbro

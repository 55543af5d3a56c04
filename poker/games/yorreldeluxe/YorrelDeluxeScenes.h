#pragma once
// Yorrel Deluxe: the reel grid game with twenty pay lines (the single grid's nine and eleven more), up to 5
// credits a line.
#include "engine/core/Scene.h"
#include "poker/games/yorrel/YorrelTable.h"

namespace Poker::YorrelDeluxe {

inline constexpr const char* kYorrelDeluxeRoot = "YorrelDeluxe_ROOT";
inline constexpr int kLines = 20;
inline constexpr int kMaximumBetPerLine = 5;

Yorrel::ReelTableDesign YorrelDeluxeDesign();
void BuildYorrelDeluxeRoot(Engine::Scene& scene);
// Registers "YorrelDeluxe_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::YorrelDeluxe

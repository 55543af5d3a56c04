#pragma once
// Vornic Yorrel: reel grid poker whose nine pay lines each carry a next-spin multiplier, earned and applied with
// the bonus bet (5 credits a line on top of the 5, all nine lines).
#include <span>

#include "engine/core/Scene.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/yorrel/YorrelTable.h"

namespace Poker::VornicYorrel {

inline constexpr const char* kVornicYorrelRoot = "VornicYorrel_ROOT";
inline constexpr int kMaximumBetPerLine = 5;
inline constexpr int kBonusBetPerLine = 5;

Yorrel::ReelTableDesign VornicYorrelDesign();
// The multiplier table every paytable of the game carries: what each line's result earns for its next bonus spin.
std::span<const VornicYorrelPayMultiplier> VornicYorrelMultipliers();
void BuildVornicYorrelRoot(Engine::Scene& scene);
// Registers "VornicYorrel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::VornicYorrel

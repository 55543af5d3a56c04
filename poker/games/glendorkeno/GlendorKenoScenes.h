/*
 * Declares the table design, the scene builder and the registration call of this game, beside its
 * compile-time root name and limits.
 */
#pragma once
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::GlendorKeno {

inline constexpr const char* kGlendorKenoRoot = "GlendorKeno_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;

Table::TableDesign GlendorKenoTableDesign();
void BuildGlendorKenoRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::GlendorKeno

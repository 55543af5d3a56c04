#pragma once
// Jundrel Poker: three hands of split-bet draw poker (5 a hand plus a 5-coin bonus bet on each). With every hand
// at 5 + 5 a paying dealt hand 0 earns 3, 6 or 9 bonus hands with multipliers; they sit on the bonus screen above
// the table, which slides down while they draw.
//
// Object paths: "Table/TopScreen" (the bonus strip: "Win", "View", "LookUp"), "Table/BetNag",
// "Table/BonusScreen" (the sliding screen: "Return", "Set<H>/Bonus<i>" each a bonus hand and its view).
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Jundrel {

inline constexpr const char* kJundrelRoot = "Jundrel_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

Table::TableDesign JundrelTableDesign();
void BuildJundrelRoot(Engine::Scene& scene);
// Registers "Jundrel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Jundrel

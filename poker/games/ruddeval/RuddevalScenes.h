/*
 * Gathers the fixed hand count and bet numbers of the Ruddeval game with the declarations of its
 * table design and scene functions.
 */
#pragma once
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Ruddeval {

inline constexpr const char* kRuddevalRoot = "Ruddeval_3H";
inline constexpr int kBaseHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

Table::TableDesign RuddevalTableDesign();
void BuildRuddevalRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Ruddeval

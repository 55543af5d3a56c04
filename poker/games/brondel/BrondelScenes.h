#pragma once
// Brondel Poker: five hands of draw poker with a split bet of up to 5 per hand and a side coin on top. A hand bet
// 5 + 1 plays the side fours: a three of a kind of 2s to 10s whose two other cards add up to its rank pays as a
// four of a kind.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Brondel {

inline constexpr const char* kBrondelRoot = "Brondel_ROOT";
inline constexpr int kHands = 5;
inline constexpr int kMaximumBet = 5;
inline constexpr int kSideBet = 1;

Table::TableDesign BrondelTableDesign();
void BuildBrondelRoot(Engine::Scene& scene);
// Registers "Brondel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Brondel

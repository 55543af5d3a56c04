#pragma once
// Luvenor Poker: three hands of split-bet draw poker (5 a hand) and twelve mini hands beside them. With every hand
// at 5 the player buys bonus level 0, 1 or 2 for 5, 10 or 15 credits, which switches on 4, 8 or 12 minis; every
// ace dealt to the first hand is copied into the minis, which draw after the table hands on the bonus paytable
// and pay at the first hand's bet.
//
// Object paths: "Table/Minis/Mini<m>" (m = 0 .. 11, each a Hand and its "Cards" text), "Table/LuvenorIcon".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Luvenor {

inline constexpr const char* kLuvenorRoot = "Luvenor_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;

// The level prices, index = level.
std::vector<int> LuvenorBonusAmounts();
// The minis' pays, per credit of the first hand's bet.
std::vector<PaytableValue> LuvenorBonusRows();
Table::TableDesign LuvenorTableDesign();
void BuildLuvenorRoot(Engine::Scene& scene);
// Registers "Luvenor_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Luvenor

#pragma once
// Tazzeri Poker, the per-hand multiplier game: three hands of draw poker on Bet One / Bet All Hands / Bet Max, 5
// coins a hand plus a 5-coin bonus that switches the multipliers on. Its root scene "Tazzeri_ROOT".
//
// The table is the shared poker table with the game's classes; over it stand the two multiplier columns of every
// hand ("Table/Multipliers/Hand<i>/Arrow" at the hand's left, ".../Multiplier" at its right) and the bonus logos
// ("Table/Multipliers/LogoBetMax", ".../LogoNotBetMax").
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Tazzeri {

inline constexpr const char* kTazzeriRoot = "Tazzeri_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

const std::vector<GameFamily>& TazzeriPaytables();
Table::TableDesign TazzeriTableDesign();
void BuildTazzeriRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Tazzeri

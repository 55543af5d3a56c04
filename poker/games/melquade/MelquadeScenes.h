#pragma once
// Melquade Poker, the multiplier-offer game: three hands of draw poker on the split bet, 5 coins a hand plus a
// 5-coin bonus. With the bonus on every deal may award a multiplier offer of 2X that climbs 3X, 5X, 8X and 12X at
// each following deal; the player taps the bonus box before the draw to apply it to all three hands (12X applies
// itself). Its root scene "Melquade_3H" offers Jacks or Better, Bonus Poker and Double Double Bonus.
//
// Object paths: "Table/SideCats/Left|Right/<row>" (rows "SideCat": "Background", "Name", "Win"),
// "Table/BonusBox" (the button) with its looks "Off|On|InHand|Held|Applied", "Table/BonusBox/Ladder/Coin<k>",
// "Table/BonusBox/Border", "Table/Offer/Awarded", "Table/Hands/Hand<i>/Multiplier", "Table/Offer/Rate".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Melquade {

inline constexpr const char* kMelquadeRoot = "Melquade_3H";

// The paytables the game offers, and each one's award rate (0: the game's default).
const std::vector<GameFamily>& MelquadePaytables();
float MelquadeAwardRate(GameFamily family);

Table::TableDesign MelquadeTableDesign();
void BuildMelquadeRoot(Engine::Scene& scene);
// Registers "Melquade_3H" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Melquade

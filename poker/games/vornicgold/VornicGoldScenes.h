#pragma once
// Vornic Gold, the side-category ladder game: three hands of draw poker, 5 coins a hand plus a 5-coin bonus. The
// pay categories stand in two columns beside the hands; at the full bet (10 a hand) a dealt result raises the
// ladders of the categories it names, and a final hand in a category with a raised ladder is paid that many times
// over, after which the ladder drops back. Its root scene "VornicGold_3H" offers Jacks or Better, Bonus Poker and
// Double Bonus.
//
// Object paths: "Table/SideCats/LeftSide/Left" and "Table/SideCats/RightSide/Right" (the columns; each row is
// named for its category, "FullHouse", and has "Background", "Name", "Win", "Ladder/Items/Plate|JointPlate|Coin|Maxed|Flame" and
// "Ladder/Number"), "Table/Hands/Hand<i>/Banner/Win<k>" and ".../Banner/Multiplied<k>" (the second indicator row,
// 1..16), "Table/Top/LogoActive|LogoInactive", "Table/MaxBetNag", "Table/GameType", "Table/VornicGold" (the
// manager, the animations and the round's listener), "Table/Upgrade/Logo|Effect|Coin", "Table/Flights" (the flown
// multipliers, "multiplier_<m>x").
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/vornicgold/VornicGoldSideCatData.h"

namespace Poker::VornicGold {

inline constexpr const char* kVornicGoldRoot = "VornicGold_3H";

// The paytables the game offers, and the three ladder data sets (any hand count, 5 hands, 10 hands) of each; an
// empty list for any other family.
const std::vector<GameFamily>& VornicGoldPaytables();
std::vector<VornicGoldSideCatData::HandDataSet> VornicGoldLadders(GameFamily family);
// The highest multiplier a ladder of the game gives: the number and flight pictures go up to it.
inline constexpr int kHighestLadderMultiplier = 10;

Table::TableDesign VornicGoldTableDesign();
void BuildVornicGoldRoot(Engine::Scene& scene);
// Registers "VornicGold_3H" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::VornicGold

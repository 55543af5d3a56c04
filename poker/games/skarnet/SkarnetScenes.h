#pragma once
// Skarnet Poker, the random-jokers game: three hands of draw poker, 5 coins a hand plus a 5-coin bonus that arms
// the jokers (0 to 3 Clubs jokers added to every pack at the deal, by the paytable's weights). Its root scene
// "Skarnet_3H" offers Jacks or Better, Bonus Poker and Double Double Bonus, each with five-of-a-kind rows only the
// jokers can make.
//
// The table is the shared poker table with the game's classes; what stands over it: the side categories at the
// left (the bonus column over the left and right columns), the hands at the right, the bonus box over the side categories,
// the jokers badge beside hands 1 and 2, the feature picture and rate line in the pays window and the
// activate-bonus toggle on the pick board.
//
// Object paths: "Table/SideCats/Bonus|Left|Right/<row>" (rows "SideCat": "Background", "Name", "Win"),
// "Table/BonusBox/Off|Armed|Won1|Won2|Won3" and ".../Add1|Add2|Add3", "Table/Hands/Hand<i>/Jokers" (the badge),
// "Table/Hands/Hand<i>/Banner/Result" (the win colour), "Table/SeePays/Window/Panel/Feature" and ".../Rate",
// "PickBoard/Forcing/ActivateBonus".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Skarnet {

inline constexpr const char* kSkarnetRoot = "Skarnet_3H";

// The paytables the game offers, and the joker weights (0, 1, 2, 3 jokers) each carries.
const std::vector<GameFamily>& SkarnetPaytables();
std::vector<int32_t> SkarnetWildWeights(GameFamily family);

Table::TableDesign SkarnetTableDesign();
void BuildSkarnetRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Skarnet

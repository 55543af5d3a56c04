#pragma once
// Tirwell Poker, face-down jokers: three hands of draw poker at 1 to 5 coins a hand plus a 5-coin bonus bet per
// hand. With 5 + 5 on every hand up to three face-down jokers are dealt into the last positions of every hand;
// on the draw each becomes the card that, with the drawn cards, makes the best hand the jokers allow, and its
// cover flips to show it. A royal the jokers make on the deal is revealed on every hand and paid without a draw.
//
// Object paths beside the table's (PokerTable.h): "Table/Tirwell/BetMaxToActivate" (the prompt while the bonus is
// off; the covers fly from it), "Table/Tirwell/FeatureEnabled", "Table/Tirwell/JokersDealt<n>" (n = 1..3),
// "Table/Tirwell/CoverTemplate" (inactive), "Table/Tirwell/BetMaxNag", "Table/Tirwell/PersistentWin",
// "Table/Hands/Hand0/Word<k>" (over card position 4 - k), "Table/Hands/Hand<i>/Cover<slot>" (a cover, while it
// lives).
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Tirwell {

inline constexpr const char* kTirwellRoot = "Tirwell_ROOT";

Table::TableDesign TirwellTableDesign();
void BuildTirwellRoot(Engine::Scene& scene);
// Registers "Tirwell_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Tirwell

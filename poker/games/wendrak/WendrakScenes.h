#pragma once
// Wendrak Poker, the deck-stacking game: three hands of draw poker, 5 coins a hand plus a 2-coin bonus bet. With
// the bonus bet a dealt near-win adds copies of the cards that complete a bigger hand to every pack for the draw
// (five aces, five of a kind, the baby royals, five deuces), shown as a spread of extra cards before the hold.
// Its root scene "Wendrak_ROOT" offers Jacks or Better, Double Double Bonus, Triple Double Bonus and Deuces Wild.
//
// Object paths: "Table/BonusRows/<category>" (rows: "Mark", "Name", "Value"), "Table/BonusCards/Card0..4",
// "Table/BonusCards/Deck", "Table/BonusCards/Info3|Info4|Info5", "Table/BonusNag", "Table/BetNag" (its "Text"),
// "Table/PersistentWin", "Table/SeePays/Window/Panel/BonusInfo|DeucesInfo|TdbInfo".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Wendrak {

inline constexpr const char* kWendrakRoot = "Wendrak_ROOT";

// The bonus values of a family: its standard rows with the game's own rows after the top one.
std::vector<PaytableValue> WendrakBonusRows(GameFamily family);

Table::TableDesign WendrakTableDesign();
void BuildWendrakRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Wendrak

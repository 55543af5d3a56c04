#pragma once
// PokerTable: builds the scene of a poker table from its design: the round engine's parts from the variant's
// kinds (state machine, controller, evaluator, bet model and its panel, dealing system and view, pick screen relay,
// play screen, see-pays table, help and chooser), the paytables under their interface and the landscape table: the
// pays panel on the left, hand 0 large at the bottom with the copies above it (a line table: each group's three
// rows one over the other), the meters, the bet panel's own buttons and Deal/Draw along the bottom.
//
// Object paths a player (and a test) finds: "Table/Hands/Hand<i>/Card<slot>" (the card backs, tapped or swiped
// to hold hand 0), ".../Held<slot>", ".../Banner/Name" and ".../Banner/Win", ".../LineBet<l>" (a line group's
// middle row), "Table/Bar/Deal", "Table/Bar/Draw", "Table/Bar/Jam" (made by the play screen over Draw), the bet
// buttons (BetButtonRow.h: "Table/Bar/BetMax", "Table/Bar/BetPerHand", "Table/Bar/SelectHands", ...),
// "Table/Bar/Credits", "Table/Bar/Win", "Table/Bar/Bet", "Table/Top/Speed", "Table/Top/Volume"; the trainer under
// the pays panel (TrainerPanel.h).
//
// The builder reads as the scene: one short function per screen part, called in drawing order by BuildPokerTable;
// a part every table carries joins there as one more call.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Rect.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Table {

void BuildPokerTable(Engine::Scene& scene, const TableDesign& design);

// Where the hands stand: right of the pays panel (the whole width without one) between the top and bottom bars,
// in canvas pixels (y up, origin at the centre). A variant's own `place` lays its hands out inside it.
Engine::Rect HandsArea(bool paysPanel = true);

// Where the table puts a hand when its design names no place: hand 0 large at the bottom right of the pays panel,
// the copies in a grid above it. A variant that moves some hands starts from it.
HandPlace DefaultHandPlace(int hand, int hands);

// A `place` for the default layout with the copies' cards `copyCardHeight` tall and the copies moved `copyShift`
// across (hand 0 stays where the default puts it).
std::function<HandPlace(int hand, int hands)> SmallerCopiesPlace(float copyCardHeight, float copyShift);

// Puts `object` where the play screen's GAME OVER stands (anchors, pivot, size and position); nothing without one.
void PlaceLikeGameOver(const TableParts& parts, Engine::GameObject& object);

// A hand of the design's hand and view kinds beside the table hands (a variant's extra hands): under `parent`,
// named `name`, at `place`, with a copy's held marks and banner and no bet chip. It joins no hand list and has
// index -1 until the variant numbers it.
Hand* BuildExtraHand(Engine::GameObject* parent, const std::string& name, const HandPlace& place, const TableDesign& design);

}  // namespace Poker::Table

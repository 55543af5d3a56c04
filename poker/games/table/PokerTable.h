#pragma once
// DrawPokerTable: builds the scene of a multi-play draw poker game from its design: the round engine's parts
// (state machine, controller, evaluator, dealing system and view, pick screen relay, hand bet model and panel,
// play screen), the paytables under their interface and the landscape table: the pays panel on the left, hand 0
// large at the bottom with the copies above it, the meters and the bet and Deal/Draw buttons along the bottom.
//
// Object paths a player (and a test) finds: "Table/Hands/Hand<i>/Card<slot>" (the card backs, tapped or swiped
// to hold hand 0), ".../Held<slot>", ".../Banner/Name" and ".../Banner/Win", "Table/Bar/Deal", "Table/Bar/Draw",
// "Table/Bar/Jam" (made by the play screen over Draw), "Table/Bar/BetMax", "Table/Bar/BetPerHand",
// "Table/Bar/SelectHands", "Table/Bar/Credits", "Table/Bar/Win", "Table/Bar/Bet", "Table/Top/Speed",
// "Table/Top/Volume"; the trainer under the pays panel (DrawTrainerPanel.h).
#include "engine/core/Scene.h"
#include "poker/games/draw/DrawTableDesign.h"

namespace Poker::Draw {

void BuildDrawPokerTable(Engine::Scene& scene, const DrawTableDesign& design);

}  // namespace Poker::Draw

#pragma once
// Erivast Poker, the royal hunt: three hands of split-bet draw poker (5 a hand) with a bonus bet of 5 a hand. With
// the bonus bet on, two or more royal cards of one suit dealt to the first hand start a two-round hunt for a royal
// flush in that suit: six bonus hands in two windows, the royal cards held, drawn after the main draw and paid as
// maximum-bet hands. A row of knights advances with each royal card of the chosen suit found.
//
// Object paths: "Table/BonusOne" and "Table/BonusTwo" (the windows; each holds "BonusHand<i>", i = 3 .. 5 and
// 6 .. 8, with its "Card<slot>" backs and its "Banner" with "Name" and "Win"), "Table/BonusOne/BetMax" and
// ".../Hunt" (the indicator rows), "Table/Knights/Knight<k>" (k = 0 .. 3).
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Erivast {

inline constexpr const char* kErivastRoot = "Erivast_ROOT";
inline constexpr int kMainHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

Table::TableDesign ErivastTableDesign();
void BuildErivastRoot(Engine::Scene& scene);
// Registers "Erivast_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Erivast

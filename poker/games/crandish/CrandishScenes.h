#pragma once
// Crandish Poker, best of three hands: three hands of draw poker at 1 to 5 coins a hand plus a 5-coin bonus bet
// per hand. With 5 + 5 on every hand each hand is dealt from its own pack, the dealt hand with the best expected
// value moves to the main position (hand 0's place at the bottom), the player may swap another hand in, and the
// first hold or Draw copies the main hand into all three, which then draw as plain three-hand play at the 5 + 5
// pays; dealt wins are paid on the deal.
//
// The three hands stand one over the other at one size (they change places): hand 0 at the bottom, the featured
// or swap sign at each hand's left (the swap button), the dealt and drawn win plates at its right.
//
// Object paths: "Table/Hands/Hand<i>/LeftBanner" (with "Featured", "Swap"), ".../LeftButton", ".../DealWin" and
// ".../DrawWin" (the plates, with "Caption"), ".../DealAmount", ".../DrawAmount", ".../Banner" and ".../DealBanner"
// (the result's backgrounds), ".../Name" and ".../Amount" (the result and its pay), "Table/Hands/Main<slot>" (the
// main position's card spots, which take hand 0's holds), "Table/Hands/SwapTo1" and "Table/Hands/SwapTo2" (a tap
// on the hand standing there brings it to the main position), "Table/Crandish/BetNag", "Table/Crandish/Guides/<k>".
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Crandish {

inline constexpr const char* kCrandishRoot = "Crandish_ROOT";

Table::TableDesign CrandishTableDesign();
void BuildCrandishRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; CrandishFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "Crandish_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Crandish

#pragma once
// Lutteram Poker: five hands of draw poker, 1 to 5 credits a hand plus a 5-credit bonus bet that arms two dice.
// With the bonus on, 8 rounds in 48 roll the dice, before the deal or before the draw; their sum (2 to 12)
// multiplies every hand's pays for the round.
//
// Object paths: "Table/Lutteram/SidePanel/{Static, Active, Dice, Logo, LastGame}" (the side panel),
// "Table/Lutteram/Dice" (where the dice roll), "Table/Guides/<category>" (the pay guides with their flames),
// "Table/Hands/Hand<i>/Flames", "Table/Lutteram/BetMaxNag"; the pick board's "Forcing/RollType", "Forcing/Die1",
// "Forcing/Die2".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Lutteram {

inline constexpr const char* kLutteramRoot = "Lutteram_ROOT";
inline constexpr int kHands = 5;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

// The chooser: five hands, one button per game type.
Common::Core::UI::GameMenuDesign LutteramChooser();
// The table of one game type (Jacks or Better unless asked).
Table::TableDesign LutteramTableDesign(GameType type = GameType::Jacks);
void BuildLutteramRoot(Engine::Scene& scene);
// Registers "Lutteram_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Lutteram

#pragma once
// Tramedo Bonus Poker: three hands of draw poker on the split bet, 5 a hand and a bonus coin of 1 on top. A hand
// that draws to a four of a kind at the full bet of 6 earns picks (3 for four aces, 2 for four 2s, 3s or 4s, 1 for
// any other), and after the round's count-up the player picks that many of 53 face-down cards for credits.
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Tramedo {

inline constexpr const char* kTramedoRoot = "Tramedo_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusCoin = 1;

// The chooser: three hands, a button for each game type the pick board has amounts for.
Common::Core::UI::GameMenuDesign TramedoChooser();
// The table of one game type (Jacks or Better unless asked); the pick board pays by that type.
Table::TableDesign TramedoTableDesign(GameType type = GameType::Jacks);
void BuildTramedoRoot(Engine::Scene& scene);
// Registers "Tramedo_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Tramedo

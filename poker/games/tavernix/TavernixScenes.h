#pragma once
// Tavernix Poker, the multiplier-ladder game: three hands of one game type, 5 coins a hand plus a 5-coin bonus that
// switches the ladders on. Its scenes: the root "Tavernix_3H" (the player's last choice, Jacks or Better before
// any) and one scene per game type the chooser offers ("Tavernix_3H_BP", registered with every game's variants).
//
// The table is the shared poker table with the game's classes: every hand carries its ladder in the column left of
// its cards (x2 at the bottom up to x12, a flourish at the top rung), the side columns of pay categories stand
// where other tables have their pays panel, and the bonus box over them.
//
// Object paths: "Table/Hands/Hand<i>/Ladder/Rung<k>/Lit" and ".../Dim" (k = 0 for x2 .. 3 for x12),
// ".../Ladder/Top" (the flourish), "Table/Tavernix" (the ladder manager, the bonus box and the result-light
// controller), "Table/SideCats/BonusBoxOff", "Table/SideCats/BonusBoxOn", "Table/SideCats/Left", "Table/SideCats/Right",
// "PickBoard/Forcing/ActivateBonus" (the forced ladder start, in training play).
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Tavernix {

inline constexpr const char* kTavernixRoot = "Tavernix_3H";
inline constexpr int kTavernixHands = 3;

const std::vector<GameType>& TavernixGameTypes();

Table::TableDesign TavernixTableDesign(int hands, GameType type);
void BuildTavernixTable(Engine::Scene& scene, int hands, GameType type);
Common::Core::UI::GameMenuDesign TavernixChooser();
void BuildTavernixRoot(Engine::Scene& scene);

// The root and every chooser scene, by address.
void RegisterScenes();

}  // namespace Poker::Tavernix

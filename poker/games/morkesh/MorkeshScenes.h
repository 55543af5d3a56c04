#pragma once
// Morkesh Poker, the extra-draw game: three, five or ten hands of draw poker at 5 coins plus a 1-coin bonus each. A
// first hand bet at 6 and dealt a natural three of a kind plays a bonus round of extra hands, each keeping the trips.
//
// Object paths: "Table/MorkeshSign" (the initiated sign), "Table/NumHandsScreen/Number",
// "Table/CongratsScreen/Number", "Table/BonusSummary/Background|Hands|Credits", "Table/BonusHands/Hand<i>"
// (the bonus hands while a round runs, i from 1; cards "Card<slot>", "Held<slot>", "Banner/Name|Win").
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "shell/menu/GameMenuBuilder.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Morkesh {

inline constexpr const char* kMorkeshRoot = "Morkesh_ROOT";
inline constexpr int kMorkeshHands = 3;  // the root's table when no variant was chosen
inline constexpr int kMorkeshHandCounts[] = {3, 5, 10};
// A hand's coins and its bonus coin: the trigger wants both on hand 0, and every hand of the bonus round is paid at
// the coins alone.
inline constexpr int kCoinsPerHand = 5;
inline constexpr int kBonusCoinsPerHand = 1;

// The chooser: a tab per hand count, a button per game type ("Morkesh_5H_DB" and so on).
Common::Core::UI::GameMenuDesign MorkeshChooser();
// The pays tables a type's tables offer.
std::vector<GameFamily> MorkeshPaytables(GameType type);
Table::TableDesign MorkeshTableDesign(int hands = kMorkeshHands, GameType type = GameType::Jacks);
void BuildMorkeshTable(Engine::Scene& scene, int hands, GameType type);
void BuildMorkeshRoot(Engine::Scene& scene);
// What each paytable returns at the full bet at each hand count (the stated figures; MorkeshFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
void RegisterScenes();

}  // namespace Poker::Morkesh

#pragma once
// Morkesh Poker, the extra-draw game: three hands of draw poker at 5 coins plus a 1-coin bonus each. A first hand
// bet at 6 and dealt a natural three of a kind plays a bonus round of extra hands, each keeping the trips.
//
// Object paths: "Table/MorkeshSign" (the initiated sign), "Table/NumHandsScreen/Number",
// "Table/CongratsScreen/Number", "Table/BonusSummary/Background|Hands|Credits", "Table/BonusHands(Clone)/Hand<i>"
// (the bonus hands while a round runs, i from 1; cards "Card<slot>", "Held<slot>", "Banner/Name|Win").
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Morkesh {

inline constexpr const char* kMorkeshRoot = "Morkesh_ROOT";
inline constexpr int kMorkeshHands = 3;

Table::TableDesign MorkeshTableDesign();
void BuildMorkeshRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Morkesh

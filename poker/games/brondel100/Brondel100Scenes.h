#pragma once
// Morvane with Brondel: Jacks or Better on a hundred hands with the side fours. At 5 + 1 per hand every played
// hand plays the side rows: a three of a kind of 2s to 10s whose two other cards add up to its rank pays as a four.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Games::Poker::_MorvaneBrondel {

inline constexpr const char* kBrondel100Root = "Brondel100_ROOT";
inline constexpr int kHands = 100;
inline constexpr int kSideBet = 1;

::Poker::Table::TableDesign Brondel100TableDesign();
void BuildBrondel100Root(Engine::Scene& scene);
// Registers "Brondel100_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Games::Poker::_MorvaneBrondel

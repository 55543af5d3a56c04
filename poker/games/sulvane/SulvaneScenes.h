#pragma once
// Sulvane Poker, the progressive wheel game: five hands of Jacks or Better at 5 + 1 per hand; a four of a kind on a
// hand bet 6 spins the progressive wheel (175 to 750 credits, or the MINOR or MAJOR meter), started by a swipe.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Sulvane {

inline constexpr const char* kSulvaneRoot = "Sulvane_5H";

Table::TableDesign SulvaneTableDesign();
void BuildSulvaneRoot(Engine::Scene& scene);
// Registers "Sulvane_5H" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Sulvane

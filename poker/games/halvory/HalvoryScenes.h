#pragma once
// Halvory Poker, the free game: draw poker with a random pay multiplier bought by a multiplier coin per hand.
// Its root scene is registered by name and address.
//
// Object paths beside the draw table's: "Table/Halvory/Spot" (the multiplier spot; "Spot/X" the plain mark),
// "Table/Halvory/Centre" (the centre message), "Table/Halvory/Reveal" while a reveal runs and
// "Table/Halvory/Multiply<m>" for the multiplier shown on the spot.
#include "engine/core/Scene.h"

namespace Games::Poker::Halvory {

inline constexpr const char* kHalvoryRoot = "Halvory_ROOT";

void BuildHalvoryRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Games::Poker::Halvory

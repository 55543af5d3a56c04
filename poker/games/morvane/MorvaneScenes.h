#pragma once
// The hundred-hand game (Morvane): draw poker on a hundred hands dealt from hand 0, one bet per hand on every
// played hand, the small hands coloured by their result and the win list beside hand 0.
#include "engine/core/Scene.h"

namespace Games::Poker::Morvane {

inline constexpr const char* kMorvaneRoot = "Morvane_ROOT";

void BuildMorvaneRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Games::Poker::Morvane

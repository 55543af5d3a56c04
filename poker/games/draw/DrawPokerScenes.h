#pragma once
// The plain multi-play draw poker games of the catalogue and their root scenes, registered by name and address
// (the catalogue's root scene of each game).
#include "engine/core/Scene.h"

namespace Poker::Draw {

inline constexpr const char* kGlendorRoot = "Glendor_ROOT";  // QVGlendorDraw, three hands
inline constexpr const char* kQuistelRoot = "Quistel_ROOT";  // QVQuistelDraw, five hands
inline constexpr const char* kDravikRoot = "Dravik_ROOT";    // QVDravikDraw, ten hands

void BuildGlendorRoot(Engine::Scene& scene);
void BuildQuistelRoot(Engine::Scene& scene);
void BuildDravikRoot(Engine::Scene& scene);

// The three scenes by address, which is also their name (build index -1).
void RegisterScenes();

}  // namespace Poker::Draw

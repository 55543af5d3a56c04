#pragma once
// The plain multi-play draw poker games of the catalogue and their root scenes, registered by name and address
// (the catalogue's root scene of each game).
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Draw {

inline constexpr const char* kGlendorRoot = "Glendor_ROOT";  // QVGlendorDraw, three hands
inline constexpr const char* kQuistelRoot = "Quistel_ROOT";  // QVQuistelDraw, five hands
inline constexpr const char* kDravikRoot = "Dravik_ROOT";    // QVDravikDraw, ten hands

void BuildGlendorRoot(Engine::Scene& scene);
void BuildQuistelRoot(Engine::Scene& scene);
void BuildDravikRoot(Engine::Scene& scene);

// What each game's chooser offers: a tab per hand count (the game's own first, so a game never chosen before
// shows its own), a button per game type; every variant is a scene of its own.
Common::Core::UI::GameMenuDesign GlendorChooser();
Common::Core::UI::GameMenuDesign QuistelChooser();
Common::Core::UI::GameMenuDesign DravikChooser();

// The three scenes by address, which is also their name (build index -1).
void RegisterScenes();

}  // namespace Poker::Draw

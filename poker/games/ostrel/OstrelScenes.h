#pragma once
// Ostrel: single-hand draw poker on a casino cabinet (the catalogue's Game::Ostrel, root scene "Ostrel_ROOT").
//
// Object paths a player (and a test) finds: "Cabinet/Hand/Card<slot>" (tap to hold), ".../Held<slot>",
// "Cabinet/Hand/Banner/Name", "Cabinet/Pays" (the pays table: "Name<r>"/"Pay<s>" templates, "Marker<s>" columns),
// "Cabinet/Bar/BetOne", "Cabinet/Bar/BetMax", "Cabinet/Bar/Deal", "Cabinet/Bar/Draw" (with "ButtonJam" on it),
// "Cabinet/Bar/Credits", "Cabinet/Bar/Bet", "Cabinet/Bar/Win", "Cabinet/Top/Speed", "Cabinet/Top/Volume".
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Ostrel {

inline constexpr const char* kOstrelRoot = "Ostrel_ROOT";

void BuildOstrelRoot(Engine::Scene& scene);
// The chooser's variants: the one hand in each game type a cabinet of its kind carries.
Common::Core::UI::GameMenuDesign OstrelChooser();

// The scene by address, which is also its name.
void RegisterScenes();

}  // namespace Poker::Ostrel

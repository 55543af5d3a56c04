#pragma once
// Ostrel: single-hand draw poker on a casino cabinet (the catalogue's Game::Ostrel, root scene "Ostrel_ROOT"),
// built by the shared cabinet builder (poker/games/table/CabinetTable.h, which lists the object paths) with the
// cabinet's own classes as its kinds; "Cabinet/Bar/Draw" carries "ButtonJam".
#include "engine/core/Scene.h"
#include "poker/games/table/CabinetTable.h"

namespace Poker::Ostrel {

inline constexpr const char* kOstrelRoot = "Ostrel_ROOT";

// The cabinet's design: its values and classes, for Ostrel and for the cabinet variants built on it.
Table::CabinetDesign OstrelDesign();

void BuildOstrelRoot(Engine::Scene& scene);
// The chooser's variants: the one hand in each game type a cabinet of its kind carries.
Common::Core::UI::GameMenuDesign OstrelChooser();

// The scene by address, which is also its name.
void RegisterScenes();

}  // namespace Poker::Ostrel

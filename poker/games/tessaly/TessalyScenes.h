#pragma once
// The twenty-five-hand games: plain draw poker on twenty-five hands (Tessaly) and the same with the free game's
// random pay multiplier (Halvory 25). Both deal hand 0 and copy it into the played hands; every hand shows its
// result and pay, and the list right of hand 0 counts the hands per pay category.
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Games::Poker::Tessaly {

inline constexpr const char* kTessalyRoot = "Tessaly_ROOT";
inline constexpr const char* kHalvory25Root = "Halvory25_ROOT";

void BuildTessalyRoot(Engine::Scene& scene);
void BuildHalvory25Root(Engine::Scene& scene);
// The choosers' variants: twenty-five hands in each game type the hand list counts.
Common::Core::UI::GameMenuDesign TessalyChooser();
Common::Core::UI::GameMenuDesign Halvory25Chooser();
void RegisterScenes();

}  // namespace Games::Poker::Tessaly

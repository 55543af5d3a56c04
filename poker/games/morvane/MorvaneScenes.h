#pragma once
// The hundred-hand game (Morvane): draw poker on a hundred hands dealt from hand 0, one bet per hand on every
// played hand, the small hands coloured by their result and the win list beside hand 0.
#include "engine/core/Scene.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Games::Poker::Morvane {

inline constexpr const char* kMorvaneRoot = "Morvane_ROOT";

void BuildMorvaneRoot(Engine::Scene& scene);
// The chooser's variants: the hundred hands in every game type the win list names.
Common::Core::UI::GameMenuDesign MorvaneChooser();
void RegisterScenes();

}  // namespace Games::Poker::Morvane

#pragma once
// The scene of eight-board keno: "ChappowKeno_ROOT", the cabinet table with eight boards (the main board and seven
// further boards, each marked on its own), the board multipliers on every board and the balls of all eight draws
// flying at once, from the ball machine on the right to the first four boards and from the left to the others.
#include "keno/games/ostrelclassic/OstrelCabinetTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Chappow::ChappowKenoScene {

inline constexpr const char* kName = "ChappowKeno_ROOT";
Ostrel_Classic::Cabinet::CabinetDesign Design();
void Build(Engine::Scene& scene);

}  // namespace Keno::Chappow::ChappowKenoScene

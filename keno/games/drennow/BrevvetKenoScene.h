#pragma once
// "BrevvetKeno_ROOT": three-six-nine-way keno (Game::BrevvetKeno) on the ways classes: nine spots in three groups
// of three, paying the Brevvet table's 3-, 6- and 9-spot rows.
#include "keno/games/drennow/DrennowKenoScene.h"

namespace Keno::Drennow::BrevvetKenoScene {
inline constexpr const char* kName = "BrevvetKeno_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::Drennow::BrevvetKenoScene

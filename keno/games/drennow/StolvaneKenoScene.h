#pragma once
// "StolvaneKeno_ROOT": two-three-four-group ways keno (Game::StolvaneKeno) on the ways classes: nine spots in
// groups of two, three and four, whose seven ways play 2 to 7 and 9 spots of the Stolvane table.
#include "keno/games/drennow/DrennowKenoScene.h"

namespace Keno::Drennow::StolvaneKenoScene {
inline constexpr const char* kName = "StolvaneKeno_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::Drennow::StolvaneKenoScene

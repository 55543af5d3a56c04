#pragma once
// "FazzerinKeno_ROOT": the root scene of keno with a bought three-ball draw (Game::FazzerinKeno) on the classic
// keno layout, with the offer panel and its two buttons, the three bought balls and the win banners.
#include "keno/games/classic/KenoClassicScene.h"

namespace Keno::Fazzerin::FazzerinKenoScene {
inline constexpr const char* kName = "FazzerinKeno_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::Fazzerin::FazzerinKenoScene

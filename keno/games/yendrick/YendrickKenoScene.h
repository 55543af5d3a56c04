#pragma once
// "YendrickKeno_ROOT": the root scene of several-card keno (Game::YendrickKeno): four cards, each with its own bet
// of up to 10 credits, played against one draw of 20 balls on the Yendrick pay table, in the keno in-game frame.
#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Yendrick::YendrickKenoScene {

inline constexpr const char* kName = "YendrickKeno_ROOT";
// The game's values and classes (the several-card family's base game).
const SeveralCardDesign& Design();
void Build(Engine::Scene& scene);
// The four-card prompt texts; the themed four-card games start from them and change their own lines.
void FourCardPrompt(Classic::KenoBetNag& nag);

}  // namespace Keno::Yendrick::YendrickKenoScene

#pragma once
// "YendrickWubbletPlusKeno_ROOT": the root scene of four-card egg keno with extra balls
// (Game::YendrickWubbletPlusKeno): the four-card egg table with the three extra balls under the card selector and
// the bonus banner over the board, in the keno in-game frame.
#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene {

inline constexpr const char* kName = "YendrickWubbletPlusKeno_ROOT";

const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);

}  // namespace Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene

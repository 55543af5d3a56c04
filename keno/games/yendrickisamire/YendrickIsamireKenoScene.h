#pragma once
// "YendrickIsamireKeno_ROOT": the root scene of four-card free-draws keno (Game::YendrickIsamireKeno): the
// four-card table with the scarab on the last ball, 12 free draws at double pay for the cards whose last-ball
// catch paid, the free-draw panel over the play bar, the "BONUS WIN" label, the curtain over the table and the
// help with the doubled pays, in the keno in-game frame.
#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::YendrickIsamire::YendrickIsamireKenoScene {

inline constexpr const char* kName = "YendrickIsamireKeno_ROOT";
// Free draws per bonus: the single-card free-draws game's count.
inline constexpr int kFreeDraws = 12;

const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);

}  // namespace Keno::YendrickIsamire::YendrickIsamireKenoScene

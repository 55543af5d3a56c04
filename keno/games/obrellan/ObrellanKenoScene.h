#pragma once
// "ObrellanKeno_ROOT": the root scene of many-card keno (Game::ObrellanKeno): twenty cards, each with its own bet
// of up to 5 credits, picked, erased and bet all at once or card by card, on the Obrellan pay table, in the keno
// in-game frame. The badge layout has room for 20 cards: a scene of more is refused with a log line.
#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Obrellan::ObrellanKenoScene {

inline constexpr const char* kName = "ObrellanKeno_ROOT";
inline constexpr int kCards = 20;

const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);
// The game with another card count (tests and benchmarks); more than the badge layout's 20 builds nothing but
// the refusal in the log.
void BuildWithCards(Engine::Scene& scene, int cards);

}  // namespace Keno::Obrellan::ObrellanKenoScene

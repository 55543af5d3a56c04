#pragma once
// "HalvoryKeno_ROOT": random-multiplier keno (Game::HalvoryKeno): four cards at one bet level (1 to 4, charged
// level x 5), one draw of 20 balls on the HalvoryKeno pay table, and a multiplier chosen by weight at every draw,
// revealed on a reel while the draw pauses, that pays every card of the round; in the keno in-game frame.
#include <vector>

#include "keno/games/halvory/HalvoryKeno.h"
#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Halvory::HalvoryKenoScene {

inline constexpr const char* kName = "HalvoryKeno_ROOT";
// The weights a round's multiplier is chosen by, in order (1 most of the time; the mean is about 1.25).
const std::vector<HalvoryMultiplierWeight>& Weights();
const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);

}  // namespace Keno::Halvory::HalvoryKenoScene

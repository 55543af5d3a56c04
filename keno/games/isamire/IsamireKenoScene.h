#pragma once
// "IsamireKeno_ROOT": the root scene of free-draws keno (Game::IsamireKeno) on the classic keno layout, with the
// desert board and its bonus look, the scarab, the bonus counters under the board, the bonus total in the pay
// column and the two-panel curtain over the table.
#include "engine/core/GameObject.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/table/KenoTable.h"

namespace Keno::Isamire {
class IsamireKenoAudio;
}

namespace Keno::Isamire::IsamireKenoScene {
inline constexpr const char* kName = "IsamireKeno_ROOT";
void Build(Engine::Scene& scene);
// The scarab on the last ball's cell (the four-card free-draws game lays it too).
Engine::Prefab ScarabTemplate();
// The two-panel curtain over the whole table, driven by `bonus` (the four-card game brings its own subclass).
void AddCurtain(Engine::GameObject& canvas, IsamireKenoBonusAnimation& bonus);
// The bonus's sounds, the same on the four-card free-draws game.
void SetSounds(IsamireKenoAudio& audio);
}  // namespace Keno::Isamire::IsamireKenoScene

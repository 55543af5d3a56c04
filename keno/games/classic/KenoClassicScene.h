#pragma once
// "KenoClassic_ROOT": the root scene of classic single-card keno (Game::KenoClassic): the 80-number board, the
// pay column, the draw with its twenty ball slots, the play bar, the forced-draw pick screen and the help panel,
// with every designer value of the game in the builder.
namespace Engine {
class Scene;
}

namespace Keno::Classic::KenoClassicScene {
// The game's value name and the root suffix, as the poker games' roots are named.
inline constexpr const char* kName = "KenoClassic_ROOT";
void Build(Engine::Scene& scene);
}  // namespace Keno::Classic::KenoClassicScene

#pragma once
// "WubbletPlusKeno_ROOT": the root scene of egg-bonus plus keno (Game::WubbletPlusKeno): the egg game's layout
// and pieces with the bonus banner over the board, the three extra balls beside the machines and the banner
// that runs through three pictures.
#include "engine/anim/Animator.h"
#include "keno/games/table/KenoTable.h"

namespace Keno::WubbletPlus::WubbletPlusKenoScene {
inline constexpr const char* kName = "WubbletPlusKeno_ROOT";
void Build(Engine::Scene& scene);
// The banner that grows over the board while the bonus yell plays (its animator's bool "doPlay"); laid out hidden.
Engine::Animator* BonusBanner(Engine::GameObject& board);
}  // namespace Keno::WubbletPlus::WubbletPlusKenoScene

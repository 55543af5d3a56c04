#pragma once
// "WubbletKeno_ROOT": the root scene of egg-bonus keno (Game::WubbletKeno) on the classic keno layout, with an
// egg on every cell, the multiplier header in the pay column, the two ball machines, the themed animations over
// the board, the pterodactyl over the play bar and the two-picture prompt banner.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/wubblet/WubbletKeno.h"

namespace Keno::Wubblet::WubbletKenoScene {
inline constexpr const char* kName = "WubbletKeno_ROOT";
void Build(Engine::Scene& scene);
// The egg game's additions to a classic layout built with the egg game's components (also the egg bonus plus's).
void AddEggFeature(Engine::GameObject& canvas, Engine::GameObject& rules);

// The egg laid on a number: a spotted shell whose animator's bool "doPlay" hatches it (the several-card egg games
// lay it too).
Engine::Prefab EggTemplate();
// A themed character of `width` that crosses its parent once from x = fromX to -fromX at height y over `length`
// seconds while "doPlay" is set, then reports through its animation-complete listener; laid out hidden.
Engine::Animator* Crossing(Engine::GameObject* parent, const char* name, const char* words, Engine::Color color,
                           float length, float fromX, float y, float width);
// The four characters that cross the board, in the order the draw animations number their decorations (the
// several-card egg game lays the same ones).
void AddThemedCrossings(Engine::GameObject* board, std::vector<Engine::Ref<Engine::Animator>>& animators);
// The idle pterodactyl over the play bar, the same on every egg game.
Engine::Animator* PterodactylCrossing(Engine::GameObject* playBar);
// The theme's sounds on the egg games' audio.
void SetSounds(WubbletKenoAudio& audio);
}  // namespace Keno::Wubblet::WubbletKenoScene

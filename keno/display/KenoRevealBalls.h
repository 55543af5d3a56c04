#pragma once
// The reveal of extra balls drawn after the twenty (bought or free): each ball, face down, shows its number and
// turns face up over rotateDuration; onShown reports it at the start of its turn; rotateDuration + 0.1 s pass
// before the next, and once more after the last before onDone. Balls or texts the scene lacks are skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Text;
}

namespace Keno {

Engine::Routine RevealBalls(std::vector<Engine::Ref<Engine::GameObject>> balls, std::vector<Engine::Ref<Engine::Text>> texts,
                            std::vector<int> values, float rotateDuration, std::function<void(size_t, int)> onShown,
                            std::function<void()> onDone);
// Every ball face up with "?" on it.
// A ball's face after its turn: the picture (kept when empty) and its tint.
void ShowBallFace(Engine::GameObject* ball, const std::string& sprite, Engine::Color color);
void ResetRevealBalls(const std::vector<Engine::Ref<Engine::GameObject>>& balls, const std::vector<Engine::Ref<Engine::Text>>& texts);

}  // namespace Keno

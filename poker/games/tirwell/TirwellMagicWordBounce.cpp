/*
 * Runs a brief scale punch on its object, settling any tween still running so punches cannot
 * stack.
 */
#include "poker/games/tirwell/TirwellMagicWordBounce.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

namespace Poker::Tirwell {

void TirwellMagicWordBounce::Bounce() {
  Engine::Tweens::Complete(gameObject(), false);
  Engine::Tweens::PunchScale(gameObject(), {0.5f, 0.5f, 0}, 0.3f, 2, 0);
}

}  // namespace Poker::Tirwell

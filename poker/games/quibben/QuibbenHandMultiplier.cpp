/*
 * Switches a token between its travelling look and its resting look around a flight. Move and
 * InitialMove both start the routine with true before the motion begins and with false from the
 * completion callback. multiEnabled, kept by Enable and Disable, picks which of the two multiplier
 * sprites appears when the token comes to rest.
 */
#include "poker/games/quibben/QuibbenHandMultiplier.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Poker::Quibben {

namespace {
using Engine::Show;
}  // namespace

void QuibbenHandMultiplier::Awake() {
  Show(moveAnimator, false);
  Show(staticBurst, false);
}

void QuibbenHandMultiplier::Enable() {
  AstravelHandMultiplier::Enable();
  multiEnabled = true;
}

void QuibbenHandMultiplier::Disable() {
  AstravelHandMultiplier::Disable();
  multiEnabled = false;
}

void QuibbenHandMultiplier::ActivateMovingAnimator(bool on) { StartRoutine(MovingAnimator(on)); }

Engine::Routine QuibbenHandMultiplier::MovingAnimator(bool on) {
  if (!on) {
    Show(moveAnimator, false);
    Show(multiplierSprite, multiEnabled);
    Show(disabledMultiplierSprite, !multiEnabled);
    Show(staticBurst, true);
    co_return;
  }
  Show(moveAnimator, true);
  // The trail was activated just above, so its Animator gets a frame to wake before its flag is
  // set. The resting sprites are hidden after this wait, so the token isn't blank meanwhile.
  co_await Engine::NextFrame();
  if (Engine::GameObject* trail = moveAnimator.Get()) {
    if (auto* animator = trail->GetComponent<Engine::Animator>()) animator->SetBool(kPlayParameter, true);
  }
  Show(multiplierSprite, false);
  Show(disabledMultiplierSprite, false);
  Show(staticBurst, false);
}

void QuibbenHandMultiplier::Move(Engine::Vector2 target, int targetHand, std::function<void(int)> glow,
                                 std::function<void()> done) {
  ActivateMovingAnimator(true);
  // The callback holds a Ref instead of this: if the token is gone at landing, done still runs and
  // the return to rest is skipped.
  Engine::Ref<QuibbenHandMultiplier> self(this);
  AstravelHandMultiplier::Move(target, targetHand, std::move(glow), [self, done = std::move(done)] {
    if (done) done();
    if (QuibbenHandMultiplier* token = self.Get()) token->ActivateMovingAnimator(false);
  });
}

void QuibbenHandMultiplier::InitialMove(Engine::Vector2 target, std::function<void()> done) {
  ActivateMovingAnimator(true);
  Engine::Ref<QuibbenHandMultiplier> self(this);
  Engine::Tweens::AnchorPos(&Engine::RectTransform::On(*gameObject()), target, kInitialMoveSeconds)
      .SetEase(Engine::Ease::InOutQuad)
      .OnComplete([self, done = std::move(done)] {
        if (done) done();
        // done has already run, so an Enable or Disable made inside it counts when the resting
        // sprite is chosen.
        if (QuibbenHandMultiplier* token = self.Get()) token->ActivateMovingAnimator(false);
      });
}

}  // namespace Poker::Quibben

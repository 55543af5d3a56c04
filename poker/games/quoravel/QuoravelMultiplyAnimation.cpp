/*
 * Scales a new increment animation from 0.4 to 1.15 in 0.24 s, holds it for 0.36 s, then tells the
 * box that started it to land the increment.
 */
#include "poker/games/quoravel/QuoravelMultiplyAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "poker/games/quoravel/QuoravelMultiplyBox.h"

namespace Poker::Quoravel {

void QuoravelMultiplyAnimation::Start() {
  Engine::GameObject* object = gameObject();
  object->transform.localScale = {0.4f, 0.4f, 1};
  Engine::Ref<QuoravelMultiplyAnimation> self(this);
  Engine::Tweens::NewSequence()
      .Append(Engine::Tweens::Scale(object, 1.15f, kLength * 0.4f).SetEase(Engine::Ease::OutBack))
      .AppendInterval(kLength * 0.6f)
      .AppendCallback([self] {
        // The callback goes through a Ref because the object can be destroyed before the sequence
        // ends.
        if (QuoravelMultiplyAnimation* animation = self.Get()) animation->AnimationComplete();
      });
}

void QuoravelMultiplyAnimation::AnimationComplete() {
  if (QuoravelMultiplyBox* owner = box.Get()) owner->SetStaticMultiplier();
}

}  // namespace Poker::Quoravel

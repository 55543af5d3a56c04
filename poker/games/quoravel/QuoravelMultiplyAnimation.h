#pragma once
// QuoravelMultiplyAnimation: the component of every "+n" increment animation. The animation pops in, holds and
// at its end (AnimationComplete, the clip-end event) hands the increment to the box that started it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker::Quoravel {

class QuoravelMultiplyBox;

class QuoravelMultiplyAnimation : public Engine::Behaviour {
 public:
  static constexpr float kLength = 0.6f;  // seconds from the pop to the landing in the box

  Engine::Ref<QuoravelMultiplyBox> box;

  void AnimationComplete();

 protected:
  void Start() override;
};

}  // namespace Poker::Quoravel

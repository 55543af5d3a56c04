#pragma once
// DrawKenoGameState: the Draw state; takes the bet, makes the draw and starts its animation.
#include "keno/core/KenoGameState.h"

namespace Keno {

class DrawKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::Draw; }
  void OnStateBegins() override;
  void OnStateEnds() override;
};

}  // namespace Keno

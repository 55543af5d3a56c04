#pragma once
// BonusKenoGameState: the Bonus state; does nothing of its own: variants that play a bonus enter and leave it.
#include "keno/core/KenoGameState.h"

namespace Keno {

class BonusKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::Bonus; }
  void OnStateBegins() override;
  void OnStateEnds() override;
};

}  // namespace Keno

#pragma once
// PickKenoGameState: the Pick state; fills a new bag, enables the play bar, clears the bet-pressed flag and sets the start and erase buttons from the marks; ends by disabling the play bar and the board and preparing the round record.
#include "keno/core/KenoGameState.h"

namespace Keno {

class PickKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::Pick; }
  void OnStateBegins() override;
  void OnStateEnds() override;
};

}  // namespace Keno

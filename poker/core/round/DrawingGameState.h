#pragma once
// DrawingGameState: replacement cards are drawn hand by hand, driven by the dealing system. A developer
// account's draw goes into the last-hand test record.
#include "poker/core/round/GameState.h"

namespace Poker {

class DrawingGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::Drawing; }
  void Begin() override;
  void Update() override;
  void Finish() override;

  // The next draw step comes on the next frame.
  void SkipNextDrawnCard();
};

}  // namespace Poker

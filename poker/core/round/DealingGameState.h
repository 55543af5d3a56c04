#pragma once
// DealingGameState: the deal runs card by card, driven by the dealing system. A developer account's deal
// goes into the last-hand test record.
#include "poker/core/round/GameState.h"

namespace Poker {

class DealingGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::Dealing; }
  void Begin() override;
  void Update() override;
  void Finish() override;

  // The deal's normal end (enable Draw, go on to waiting for the draw) is skipped.
  void SkipDrawing();
};

}  // namespace Poker

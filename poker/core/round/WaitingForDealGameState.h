#pragma once
// WaitingForDealGameState: bets may change and Deal is accepted. Its begin has the bet and game buttons
// come back; its finish returns every hand's cards to its pack and shuffles, and starts the look-ahead of the deal.
#include "poker/core/round/GameState.h"

namespace Poker {

class WaitingForDealGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::WaitingForDeal; }
  void Begin() override;
  void Finish() override;
};

}  // namespace Poker

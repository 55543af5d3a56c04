#pragma once
// CollectWinsKenoGameState: the CollectWinnings state; rolls a win up on the play bar, or goes straight on to ServerConnection when the round won nothing; ends by showing the game-over label.
#include "keno/core/KenoGameState.h"

namespace Keno {

class CollectWinsKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::CollectWinnings; }
  void OnStateBegins() override;
  void OnStateEnds() override;

 protected:
  // Rolls `winnings` up, or goes on to ServerConnection when it is below 1 (or there is no play bar).
  static void Collect(int winnings);
};

}  // namespace Keno

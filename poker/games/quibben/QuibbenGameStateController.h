#pragma once
// QuibbenGameStateController: the shuffling skin's round. Before a bonus deal the award panel goes and the tokens
// leave and move as in Astravel (the deal held until they have); after a bonus deal the drawn token's flight to
// hand 0 holds the wait for the draw. Nothing else is intercepted: no all-held sound, no bonus-off pulse.
#include "poker/games/astravel/AstravelGameStateController.h"

namespace Poker::Quibben {

class QuibbenGameStateController : public Astravel::AstravelGameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Quibben

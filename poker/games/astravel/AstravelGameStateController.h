#pragma once
// AstravelGameStateController: drives the travelling multipliers through the round. Before a bonus deal the token
// on the last hand leaves and, after the multiplier-win clip's length, every token steps on; the deal is held
// until the first token's move ends (at once when none moves). After a bonus deal a new token may land on hand 0;
// after a deal without the bonus bet the bonus-off sign pulses. A draw of a paying hand 0 with all five cards
// held plays the all-held dealt-win sound.
#include "poker/core/round/GameStateController.h"

namespace Poker::Astravel {

class AstravelGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Astravel

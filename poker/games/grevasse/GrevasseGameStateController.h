#pragma once
// GrevasseGameStateController: the card-turn game's answer to the round's intercepts. It holds waiting-for-draw
// while a bonus-bet deal is examined (the feature releases it), holds drawing while a turn's highlight still
// runs (the end of the highlight releases it), and resets the turn's displays around the deal and the draw.
#include "poker/core/round/GameStateController.h"

namespace Poker::Grevasse {

class GrevasseGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  // The turn's highlight and marks gone, and the flip buttons once the bonus bet is on.
  void ResetLastGame();
  // The guides of the categories the bet hands won start flashing.
  void SetHandGuideWins();

  static GrevasseGameStateController* Instance();
};

}  // namespace Poker::Grevasse

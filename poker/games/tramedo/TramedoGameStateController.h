#pragma once
// TramedoGameStateController: hands the round over to the pick screen. When the round has a bonus hand, the change
// to CollectWinnings starts every hand's indicator blinking and goes on at once; the change to WaitingForDeal stops
// the blinking, starts the pick screen and stays held until the pick screen calls Continue. A round without a bonus
// hand passes both at once.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Tramedo {

class BonusMode;

class TramedoGameStateController : public GameStateController {
 public:
  Engine::Ref<BonusMode> bonusMode;  // set in the scene

  bool InterceptGameState(GameStateType NextState) override;
  // Tells every hand view of the dealing system to blink its indicator or stop.
  void blinkHandIndicators(bool blink);
  void MoveOn() { Continue(); }
};

}  // namespace Poker::Tramedo

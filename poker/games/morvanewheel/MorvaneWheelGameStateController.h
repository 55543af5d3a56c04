#pragma once
// MorvaneWheelGameStateController: holds CollectWinnings at the top bet while the wheels a round won are spun.
// When the draw asks for CollectWinnings with the bonus bet on, the rows are totalled and the wheels taken over;
// with wheels to spin the bonus intro starts (it slides the wheel in) and the transition stays held until the
// wheel phase calls Continue. Every other request goes on at once.
#include "poker/core/round/GameStateController.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelBonusManager;

class MorvaneWheelGameStateController : public ::Poker::GameStateController {
 public:
  MorvaneWheelBonusManager* BonusManager() const;

  bool InterceptGameState(::Poker::GameStateType nextState) override;

 protected:
  // The wheels are won: the intro, then the wheel phase (a scene without them holds until Continue).
  virtual void StartWheelPhase();
};

}  // namespace Games::Poker::MorvaneWheel

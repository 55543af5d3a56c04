#pragma once
// MorvaneWheelGameStateManagerBehaviour: the hundred-hand wheel game's state machine, with the jam of a running
// draw: the rest of the draw becomes instant, and the next Deal puts the speed back. The jam is forgotten once the
// speed is back, so one jam does not reset the speed at every later deal.
#include "poker/games/morvane/Morvane_GameStateManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelGameStateManagerBehaviour : public Games::Poker::Morvane::Morvane_GameStateManagerBehaviour {
 public:
  bool wasGameJammed = false;

  static MorvaneWheelGameStateManagerBehaviour* Instance();

  // The draw's remaining cards come at 0 seconds each.
  void JamDraw();
  // Before a deal: the speed of the speed table again after a jam.
  void ResetSpeedFromJam();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Games::Poker::MorvaneWheel

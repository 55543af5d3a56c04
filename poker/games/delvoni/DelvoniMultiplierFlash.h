#pragma once
// DelvoniMultiplierFlash: makes a column's multiplier badge blink while the columns are on show: its image goes
// off at once, then toggles every timeToFlash seconds. The blinking ends when the badge is switched off (the rows'
// turn of the win cycle, or the next deal).
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Poker::Delvoni {

class DelvoniMultiplierFlash : public Engine::Behaviour {
 public:
  // ---- set in the scene
  float timeToFlash = 0.5f;

  void FlashMultiplier();
  // Whether the badge's image is drawn now.
  bool IsLit() const;

 private:
  Engine::Routine Flash();
  Engine::RoutineHandle flashing_{};
};

}  // namespace Poker::Delvoni

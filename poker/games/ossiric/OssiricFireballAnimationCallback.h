#pragma once
// OssiricFireballAnimationCallback: relays the fireball clip's "BeginWheelFlip" event (the moment the fireball
// strikes the wheel) to whoever waits for it; the animation controller adds one handler per flip and removes
// them all when it fires.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Poker::Ossiric {

class OssiricFireballAnimationCallback : public Engine::Behaviour {
 public:
  using OnAnimationCompleteDelegate = Engine::Event<>;
  OnAnimationCompleteDelegate OnBeginWheelFlip;

  // Called by the clip's event.
  void BeginWheelFlip() {
    if (!OnBeginWheelFlip.Empty()) OnBeginWheelFlip.Raise();
  }
  void UnsubscribeAllHandlers() { OnBeginWheelFlip.Clear(); }
};

}  // namespace Poker::Ossiric

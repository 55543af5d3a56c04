#pragma once
// TirwellMagicWordBounce: the little bounce of a word over a joker position of hand 0: when the word shows, when
// it is pressed and when the player touches the joker under it. A new bounce ends the running one first.
#include "engine/core/Behaviour.h"

namespace Poker::Tirwell {

class TirwellMagicWordBounce : public Engine::Behaviour {
 public:
  void Bounce();
  void OnPress() { Bounce(); }

 protected:
  void OnEnable() override { Bounce(); }
};

}  // namespace Poker::Tirwell

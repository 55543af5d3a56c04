#pragma once
// AstravelPickScreenMultiplier: a multiplier button of the pick screen; its click forces `multiplier` for the
// next token (wired when it wakes, to the pick screen of the scene at that time).
#include "engine/core/Behaviour.h"

namespace Poker::Astravel {

class AstravelPickScreenMultiplier : public Engine::Behaviour {
 public:
  int multiplier = 2;  // set in the scene

 protected:
  void Awake() override;
};

}  // namespace Poker::Astravel

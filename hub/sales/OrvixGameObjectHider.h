#pragma once
// OrvixGameObjectHider: switches its own object off when it wakes, in every edition (revealOnOrvix is kept for
// the scenes that set it, and read by nothing).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Common::Orvix {

class OrvixGameObjectHider : public Engine::Behaviour {
 public:
  bool revealOnOrvix = false;

 protected:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace Common::Orvix

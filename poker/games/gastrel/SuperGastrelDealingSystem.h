#pragma once
// SuperGastrelDealingSystem: the super peek game's deal and draw (the peek game's steps and gates). A royal flush,
// dealt or made with the peek card, is paid at once without the draw and without the engine's pause; a dealt one
// in a peek round plays the burning of the peek card.
//
// TopAwardDealtWithPeekCard comes while the round enters waiting-for-draw; it pays at the end of that frame, once
// the state change that found the royal is complete, so no second change starts inside it. It counts as a dealt
// royal, so the round's total is shown at once and not rolled up (paid) again.
#include "engine/core/Routine.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"

namespace Poker::SuperGastrel {

class SuperGastrelDealingSystem : public Gastrel::GastrelDealingSystem {
 public:
  static SuperGastrelDealingSystem* Instance();

  void HandIsUnbeatable(bool bDeleteListeners) override;
  void TopAwardDealtWithPeekCard();

 private:
  Engine::Routine PayPeekRoyal();
  void PayRoyalNow();
};

}  // namespace Poker::SuperGastrel

#pragma once
// GastrelTester: a developer's buttons for the peel film: the first plays the peel of an Ace of Spades, the others
// do nothing. Nothing calls them; a scene may bind them to buttons.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker::Gastrel {

class GastrelGameStateController;

class GastrelTester : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<GastrelGameStateController> controller;

  void TestAnimation1();
  void TestAnimation2() {}
  void TestAnimation3() {}
  void TestAnimation4() {}
};

}  // namespace Poker::Gastrel

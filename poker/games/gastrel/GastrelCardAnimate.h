#pragma once
// GastrelCardAnimate: a card in flight into one of hand 0's slots in a peek round: its back, over its face until
// the flight's reveal point, and its face (a fresh face object made for the card by the dealing view). The
// controller makes it from its template, moves it every frame and destroys it on landing; the face goes with it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Gastrel {

class GastrelCardAnimate : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> CardBack;
  Engine::Ref<Engine::GameObject> CardFront;  // the template's placeholder; a flight puts its card's face here

  void OnCloned(const Engine::CloneMap& map) override {
    map.Remap(CardBack);
    map.Remap(CardFront);
  }

 protected:
  void OnDestroy() override {
    if (Engine::GameObject* front = CardFront.Get()) Engine::Destroy(front);
  }
};

}  // namespace Poker::Gastrel

#pragma once
// Morkesh_bonusHand: one set of bonus hands laid over the table for a bonus round (a scene template per total
// hand count, holding total - 1 hands, each with its split view). On its first frame its card buttons stop
// flashing on touch and each hand's banner button grows, so the small hands read as one field.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Morkesh {

class Morkesh_bonusHand : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Hand>> hands;
  // The banner button's scale on the set's first frame; a scene whose banners already span their hands sets 1.
  float indicatorScale = 2.2f;

 protected:
  void Start() override;
};

}  // namespace Poker::Morkesh

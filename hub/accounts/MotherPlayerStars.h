#pragma once
// MotherPlayerStars: the player's star row. SetStars(n) lights star i exactly when i <= n (so n lights n + 1
// stars and -1 none); enabling the row lights the first star.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Redesign {

class MotherPlayerStars : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> stars;

  void SetStars(int n);

 protected:
  void OnEnable() override { SetStars(0); }
};

}  // namespace Common::Mother::Redesign

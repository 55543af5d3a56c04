#pragma once
// MelquadePaytableData: the multiplier offer's award rate of one paytable, on the paytable's object beside its
// Paytable component. A rate of 0 stands for the game's default.
#include "engine/core/Behaviour.h"

namespace Poker::Melquade {

class MelquadePaytableData : public Engine::Behaviour {
 public:
  static constexpr float kDefaultRate = 0.1165f;

  float multiplierWinRate = 0;  // set in the scene

  // The last one created.
  static MelquadePaytableData* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Melquade

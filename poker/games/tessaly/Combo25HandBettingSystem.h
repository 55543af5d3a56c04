#pragma once
// Combo25HandBettingSystem: the plain twenty-five-hand game's bet model: the many-hand model, whose writing of
// the bet lights the advice light once every hand plays the maximum and leaves out the all-hands message.
#include "poker/games/morvane/Morvane_HandBettingSystem.h"

namespace Games::Poker::Tessaly {

class Combo25HandBettingSystem : public Morvane::Morvane_HandBettingSystem {
 public:
  void SetBet() override;
};

}  // namespace Games::Poker::Tessaly

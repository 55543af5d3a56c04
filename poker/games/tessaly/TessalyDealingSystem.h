#pragma once
// TessalyDealingSystem: the plain twenty-five-hand game's dealer: the many-hand win sounds, and the deal-win
// sound for every hand whose dealt hand pays.
#include "poker/core/dealing/DealingSystem.h"

namespace Games::Poker::Tessaly {

class TessalyDealingSystem : public ::Poker::DealingSystem {
 public:
  void PlayWinSound(int hand, ::Poker::HandResultType result) override;
  void PlayDealWinSound(int hand, ::Poker::HandResultType result) override;
};

}  // namespace Games::Poker::Tessaly

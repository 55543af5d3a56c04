#pragma once
// TirwellTester: a developer component for a test scene: it forces the number of face-down jokers for the coming
// deals and tries the four-of-a-kind mapping on a fixed hand, printing what it makes.
#include "engine/core/Behaviour.h"
#include "poker/games/tirwell/mapper/FourOfAKindMapper.h"

namespace Poker::Tirwell {

class TirwellTester : public Engine::Behaviour {
 public:
  Mapper::FourOfAKindMapper mapper;

  // Three jokers forced; the Three of Clubs, Five of Spades and three jokers mapped as four Twos to Fours.
  Mapper::MapperHand SelectTest1();
  void SelectTest2();
  void SelectTest3();
  static void PrintHand(const Mapper::MapperHand& cards);
};

}  // namespace Poker::Tirwell

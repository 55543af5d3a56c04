#pragma once
// QuoravelPayPayTableMultiplier: the streak boxes' increment table of one paytable, a component on that paytable's
// object. A row answers a pay category (`Hand`) or, for a dealt hand that pays nothing, a pair class
// (`ExtendedHand`); its three increments go to top box 2 (next to drop), top box 1 and top box 0 (the newest).
// Rows are searched first to last and the first match wins; an increment of 0 changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Quoravel {

// The pair class of a dealt hand that pays nothing (SixesOrBetter stands for a pair of sixes only).
enum class QuoravelPairClass : int {
  None = 0,
  TwoTens = 1,
  TwoNines = 2,
  TwoEights = 3,
  TwoSevens = 4,
  SixesOrBetter = 5,
  TwoAces = 6,
  TwoKings = 7,
  TwoQueens = 8,
  TwoJacks = 9,
};

struct QuoravelPayMultiplier {
  HandResultType Hand = HandResultType::Nothing;
  QuoravelPairClass ExtendedHand = QuoravelPairClass::None;
  std::array<int32_t, 3> multiplier{};
};

class QuoravelPayPayTableMultiplier : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<QuoravelPayMultiplier> multiplierList;

  std::string GetHandName(int) const { return {}; }
  // The first row answering a pay category, or a pair class; nullptr when none does.
  const QuoravelPayMultiplier* RowFor(HandResultType hand) const;
  const QuoravelPayMultiplier* RowFor(QuoravelPairClass pairClass) const;
};

}  // namespace Poker::Quoravel

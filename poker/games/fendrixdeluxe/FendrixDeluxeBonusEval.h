#pragma once
// The kinds of pay category of the deluxe wheel game's bonus round, and the tally record of one kind: which hand
// results each kind counts is FendrixDeluxeBonusGame's tally table.
#include <cstdint>
#include <string_view>

namespace Poker::FendrixDeluxe {

enum class BonusEval : int32_t {
  RoyalFlush = 0,
  JBThruFlush = 1,
  Flush = 2,
  FullHouse = 3,
  ThreeOfAKind = 4,
  TwoPair = 5,
  JBOrHigher = 6,
  FourOfAKind = 7,
  TwoPairThruFullHouse = 8,
  StraightFlush = 9,
  FullHouseOrBetter = 10,
  ThreeKindStraightOrFlush = 11,
  NoJBOrHigher = 12,
};

// The kind's enumerator name ("FullHouse").
std::string_view NameOf(BonusEval kind);

// FendrixDeluxeBonusEvalWins: one kind's tally in a bonus round (the hands it counted).
struct FendrixDeluxeBonusEvalWins {
  BonusEval eval = BonusEval::RoyalFlush;
  int32_t tally = 0;
};

}  // namespace Poker::FendrixDeluxe

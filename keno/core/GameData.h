#pragma once
// Keno::Classic::GameData: the round record of a keno game, from which the round's winnings are computed. The keno
// game snapshots it when a round is prepared (credits, marks, catch, bet) and the draw fills in the catch.
// A new record holds 0 everywhere and a multiplier of 1.
#include <cmath>

namespace Keno::Classic {

class GameData {
 public:
  int Credits = 0;
  int Picks = 0;
  int Hits = 0;
  int Bet = 0;
  int Multiplier = 1;  // a whole number: SetMultiplier rounds halves to the even neighbour (1.5 and 2.5 give 2)
  int RoundPayout = 0;
  int BonusPayout = 0;
  int RoundsRemaining = 0;

  void SetCredits(int value) { Credits = value; }
  void SetPicks(int value) { Picks = value; }
  void SetHits(int value) { Hits = value; }
  void SetBet(int value) { Bet = value; }
  void SetMultiplier(float value) { Multiplier = static_cast<int>(std::nearbyint(static_cast<double>(value))); }
  void SetRoundPayout(int value) { RoundPayout = value; }
  void SetBonusPayout(int value) { BonusPayout = value; }
  void SetRoundsRemaining(int value) { RoundsRemaining = value; }
};

}  // namespace Keno::Classic

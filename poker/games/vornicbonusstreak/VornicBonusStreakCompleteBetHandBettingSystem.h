#pragma once
// VornicBonusStreakCompleteBetHandBettingSystem: the bonus-streak game's bet model. Its Bet Per Hand adds one
// hand at a time at one coin up to every hand, then one coin a hand up to the maximum, then the bonus bet (with
// the bet-max sound), then back to one coin on every hand. A step the credits cannot cover is refused and leaves
// the bet as it was.
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakCompleteBetHandBettingSystem : public ComplexBetHandBettingSystem {
 public:
  void BetPerHandClicked() override;

 private:
  void Apply();
  bool RaiseByOne(int cash, int total);
};

}  // namespace Poker::VornicBonusStreak

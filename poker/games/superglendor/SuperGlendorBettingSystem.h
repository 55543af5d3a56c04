#pragma once
// SuperGlendorBettingSystem: the split bet of the three-hand bonus-coin game. Each hand carries its base coins
// (Bets) and, once every hand holds MaximumBetPerHand, the bonus coin (BonusBets) on all hands at once, never on
// some: the bonus pays need the full bet on every hand.
//
// The ladders (rows are the hands' base bets, "+b" the bonus coin on every hand):
//   Bet One        (1,0,0) (1,1,0) (1,1,1) (2,2,2) ... (max,max,max) (max,max,max)+b (1,0,0) ...
//   Bet All Hands  (1,1,1) (2,2,2) ... (max,max,max) (max,max,max)+b (1,1,1) ...
// A press that restarts a ladder from the full bet needs no credits (the full bet paid for it already); any
// other raise needs the credits for what it adds. A hand is told its base bet only, even with its bonus coin:
// displays that show the full bet read GetCurrentBetIncludingBonus.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::SuperGlendor {

class SuperGlendorBettingSystem : public SplitBetBettingSystem {
 public:
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

 protected:
  bool LastHasBonus() const { return !BonusBets.empty() && BonusBets.back() > 0; }
  bool HandZeroHasBonus() const { return BonusBetPerHand > 0 && !BonusBets.empty() && BonusBets[0] == BonusBetPerHand; }
  bool HandZeroFull() const { return !Bets.empty() && Bets[0] >= MaximumBetPerHand && HandZeroHasBonus(); }
  // BonusBetChanges (true), then every hand at the maximum with its bonus coin, each told the maximum.
  void AddBonusToAllHands();
  // What a press at the full base bet does to add the bonus coin (the jackpot game adds the bet-max sound).
  virtual void AddBonusOnPress();
  // The round's first press: held marks and the last win hidden, the old bet thrown away, then one step of the
  // ladder (Bet All Hands' or Bet One's) when the credits read before cover it.
  void FirstPress(bool allHands);
  // The bet thrown away and hand 0 on one coin.
  void RestartWithOneCoin();
  // Every hand to 1 when the last is empty, else every hand below the maximum one coin up.
  void RaiseAllHands();
  // The credits cover the total bet and `cost` more.
  static bool Covers(int cost);
  static void DisableStopLight();
};

}  // namespace Poker::SuperGlendor

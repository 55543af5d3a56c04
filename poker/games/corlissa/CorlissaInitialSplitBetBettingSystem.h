#pragma once
// Corlissa Poker's bet model: every hand carries its own bet (Bet One, Bet All Hands, Bet Max). Bets above half
// the maximum are staged, and each staged step plays its own clip. A full bet that did not deal starts again at 1
// on hand 0 alone (after Bet One) or on every hand.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Corlissa {

class CorlissaInitialSplitBetBettingSystem : public InitialSplitBetBettingSystem {
 public:
  int minCorlissaBet = 6;  // the least bet the sounds and hand indicators treat as staged
  bool lastBetPressedWasOne = false;

  static CorlissaInitialSplitBetBettingSystem* GetInstance();

  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void BetAllHands() override;

  // ---- own virtual operation: the sound of hand 0's bet as it stands now
  virtual void OnBetClicked();

 private:
  void Complete();
};

}  // namespace Poker::Corlissa

#pragma once
// ZindrelBettingSystem: the split bet of the category-multiplier game. The bonus flag, which puts the multipliers
// in play, is raised only by the automatic deal at the full bet (Bet Max, or Bet One or Bet All Hands completing
// it) and cleared by Bet One and Bet All Hands; a Deal press at the same bet keeps it. Every bet change and the
// automatic deal clear the multiplier tabs (ZindrelClearMultiplierTabs).
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Zindrel {

class ZindrelBettingSystem : public SplitBetBettingSystem {
 public:
  void OnAutoDeal(float ignored) override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;
};

}  // namespace Poker::Zindrel

#pragma once
// LutteramSeePaysTable: the dice game's pay-table window: the standard pays for 1 to 5 coins, four scrolling
// columns and a fifth headed by the full bet (" Bet 10"). The bonus bet only arms the dice, so its column shows
// the 5-coin pays. The name rows are made anew for every paytable, the earlier paytable's removed first.
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Lutteram {

class LutteramSeePaysTable : public ScrollingSeePaysTable {
 public:
  static constexpr int kBonusColumnCoins = 5;

  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;

 protected:
  int BonusColumnPay(HandResultType category, const Paytable& paytable) const override;
};

}  // namespace Poker::Lutteram

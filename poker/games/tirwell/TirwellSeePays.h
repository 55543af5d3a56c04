#pragma once
// TirwellSeePays: the joker game's pays window: four coin columns and the bonus column. The bet looked at, B, is
// 1 to 5, or 6 for the full bet with the bonus ("(BASE + BONUS BET)\tBET 10"). At B = 1 the coin columns show
// coins 1 to 4 with the first marked; from B = 2 they show coins 2 to 5, column B - 2 marked; at 6 the bonus
// column is marked (it shows the pays at stake 5, which the bonus bet is priced at).
//
// The name rows are built again whenever a paytable's categories differ from the shown ones.
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Tirwell {

class TirwellSeePays : public ScrollingSeePaysTable {
 public:
  static constexpr int kBonusBet = 6;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

 private:
  // The mark of bet b: column 0 for 1, column b - 2 for 2 to 5, the bonus column (4) for 6.
  static int MarkOf(int bet) { return bet == 1 ? 0 : bet == kBonusBet ? 4 : bet - 2; }
};

}  // namespace Poker::Tirwell

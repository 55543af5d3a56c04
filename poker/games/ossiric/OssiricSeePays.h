#pragma once
// OssiricSeePays: the pay-table window of the eights wheel game: the rows of the evaluator's bonus table in the
// order it judges them, four coin columns (stakes 1-4, or 2-5 once the bet passes 4) and the bonus column. The
// eights rows pay only with the bonus bet, so their coin cells read "BET UP"; the coin columns on show hold the
// standard pays, the bonus column the bonus list's pay at the bonus bet. Bet Up and Bet Down wrap: up from the
// bonus column to one coin, down from one coin to the bonus column.
#include <string>

#include "poker/core/views/SeePaysTable.h"

namespace Poker::Ossiric {

class OssiricSeePays : public ScrollingSeePaysTable {
 public:
  static constexpr int kCoinColumns = 4;

  static OssiricSeePays* Instance();
  static bool IsBonusEval(HandResultType eval);

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;
  void ForceUpdatePaytable(Paytable* paytable) { OnPaytableSet(paytable); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Only the mark of that column (0-3 the coin columns, 4 the bonus column) lit.
  void LightOnly(int mark);
  void KeepBothButtons();
  std::string CoinCell(HandResultType category, int stake, bool bonusList) const;
};

}  // namespace Poker::Ossiric

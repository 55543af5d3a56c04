#pragma once
// ViltaroSeePaysTable: the split-card game's pays window, the six-card game's scrolling table (the bet shown on
// opening, "Bet 10" at the bonus level, four coin columns scrolling from 1-4 to 2-5) with its own rows: one per
// category of the active paytable's standard list, the bonus category (ViltaroBonus::bonusCategory, paid only with
// the bonus) reading "-" in the coin columns, and the bonus column the pays at the bonus stake 6, the paytable's
// maximum-bet values.
//
// A paytable whose categories differ from the last one's removes the old name rows and builds its own.
#include "poker/games/pollandy/PollandySeePaysTable.h"

namespace Poker::Viltaro {

class ViltaroSeePaysTable : public Pollandy::PollandySeePaysTable {
 public:
  static constexpr const char* kBonusOnly = "-";

  // ---- overrides, in slot order
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

 private:
  // The text of a coin cell: "-" for the bonus category, else the standard pay at the stake.
  std::string CoinCell(HandResultType category, int stake) const;
};

}  // namespace Poker::Viltaro

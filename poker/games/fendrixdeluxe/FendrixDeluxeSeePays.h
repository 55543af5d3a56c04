#pragma once
// FendrixDeluxeSeePays: the deluxe wheel game's pays window, the wheel-bonus game's (FendrixSeePaysTable) with
// its sixth bet the maximum of 5 plus the bonus bet: it opens at hand 0's bet, or at 6 with the bonus bet on, its
// bet reads "BET 5 + BONUS" there, and the bonus column marks the categories whose dealt hand wins a wheel spin
// ("Bonus Win + " and the pay at 5 credits). Its cells keep their template's height and font size.
#include "poker/games/fendrix/FendrixSeePaysTable.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeSeePays : public Fendrix::FendrixSeePaysTable {
 public:
  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;
  int GetGameBet() override;

 protected:
  std::string BonusCellText(GameType gameType, HandResultType result, int payAtFive) override;
};

}  // namespace Poker::FendrixDeluxe

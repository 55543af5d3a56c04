#pragma once
// VornicWheelReturns: what the multiplier wheel game returns at the full bet (5 + 5 coins a hand), computed exactly
// from its rules for a player who holds for the multipliers and the wheel as well as the pays.
//
// It is the next-hand multiplier game (VornicReturns) with one result changed: the wheel result (a full house; a
// straight flush in the deuces games) earns no table multiplier but spins the wheel, whose credit segments pay
// their credits times the hand's multiplier in play (as its pay is) and whose multiplier segments give the hand
// x14 to x20 for the next game. So to a hand the wheel result pays its row and the mean credits of a spin, and
// earns the mean of what the multiplier segments give; each hand is still a place whose result earns a multiplier
// for the next game, whose holds and exact return EarnedMultiplierHolds finds. The paytable's holds already go for
// the full house, so holding for the wheel and the table as well gains a few tenths (111.97 against 111.64 on
// 9/5). A royal flush dealt is paid at once on every hand; that one deal in 650,000 is counted as a drawn royal.
#include <optional>

#include "poker/games/vornic/VornicReturns.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::VornicWheel {

class VornicWheelReturns : public Vornic::VornicReturns {
 public:
  // Nothing too for a family the wheel has no weights for at that hand count.
  std::optional<Common::Stoplight::EarnedMultiplierHolds> Holds(GameType type, GameFamily family, int hands) override;
};

// The game's stated figures (Poker::Games::ExactFigureGames), one per paytable its table offers.
Common::Stoplight::ExactFigures ExactFigures();

}  // namespace Poker::VornicWheel

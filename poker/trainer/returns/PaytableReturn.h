#pragma once
// PaytableReturn: the exact return of optimal play at the maximum bet of one paytable family, from its built-in
// rows: every five-card hand classified by the evaluator's category table (the first row it meets, as a game
// round would find it), each row paid as the pay rule pays it at the maximum bet of five credits (its flat amount
// where it has one, else five times its pay per credit), and the best of the 32 holds of every dealt hand
// averaged over all dealt hands. About a second a family; PaytableReturns holds the results of every family.
#include <optional>

#include "poker/core/GameFamily.h"
#include "poker/core/PaytableValue.h"
#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace Common::Stoplight {

class PaytableReturn {
 public:
  static constexpr int kMaximumBet = 5;

  // The values of every hand of the family's pack (53 cards with the joker in joker games; deuces wild in deuces
  // games) at the maximum bet; nothing for a family without built-in rows.
  static std::optional<HoldValues> ValuesOf(Poker::GameFamily family);
  // The return in percent of the stake; nothing for a family without built-in rows. The suit classes that
  // `returns` builds stay with it for the next family.
  static std::optional<double> Of(Poker::GameFamily family, OptimalReturn& returns);
  static std::optional<double> Of(Poker::GameFamily family);
  // The credits the row pays at the maximum bet.
  static int MaximumBetPay(const Poker::PaytableValue& row);
};

}  // namespace Common::Stoplight

#pragma once
// PaytableReturn: the exact return of optimal play at the top bet of one paytable family, from its built-in rows,
// at the stake and in the row order of the game that uses the family (GameStake: five credits for most, ten for
// the colour rows, six for the side-bet rows): every five-card hand classified by the evaluator's category table
// (the first row it meets in that order, as a game round would find it), each row paid as the pay rule pays it
// at the game's pay stake (its flat amount where it has one, else five times its pay per credit), and the best
// of the 32 holds of every dealt hand averaged over all dealt hands, as a share of the credits staked. About a
// second a family; PaytableReturns holds the results of every family.
#include <functional>
#include <optional>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace Common::Stoplight {

class PaytableReturn {
 public:
  static constexpr int kMaximumBet = GameStake::kMaximumBet;

  // The values of every hand of the family's pack (53 cards with the joker in joker games; deuces wild in deuces
  // games) at the game's pay stake; nothing for a family without built-in rows or one that can't be priced.
  static std::optional<HoldValues> ValuesOf(Poker::GameFamily family);
  // The same hands valued by what a game pays for each category in credits (a feature's bonus pays, a bonus bet's
  // flat amounts, a wheel's mean prize on the fours): the family's rows still decide each hand's category.
  using CategoryPay = std::function<double(Poker::HandResultType)>;
  static std::optional<HoldValues> ValuesOf(Poker::GameFamily family, const CategoryPay& pay);
  // The return in percent of the credits staked; nothing for a family without built-in rows or one that can't be
  // priced (GameStake says why). The suit classes that `returns` builds stay with it for the next family.
  static std::optional<double> Of(Poker::GameFamily family, OptimalReturn& returns);
  static std::optional<double> Of(Poker::GameFamily family);
  // The credits the row pays at the maximum bet.
  static int MaximumBetPay(const Poker::PaytableValue& row);
  // What the family's rows pay for the category at the game's pay stake, as ValuesOf(family) values it (the first
  // row that has it; 0 for none): the base a feature's revaluation multiplies or adds to.
  static double PlainPay(Poker::GameFamily family, Poker::HandResultType category);
};

}  // namespace Common::Stoplight

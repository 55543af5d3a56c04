#pragma once
// HobrennRackValues: what a hold is worth in the rack game, Hobrenn Up Poker. With the rack on, a hold is worth the
// ten hands' pays and what the rack pays for it: each category the hold lights pays its award for the number of
// hands that finish in it, and every hand draws from a pack of its own, so that number is binomial over the hands
// with the hold's chance of the category. The best hold of the two together is not always the paytable's (a low
// pair gives way to an open straight draw, which lights the straight on every hand). RackHolds values the 32 holds
// of a dealt hand exactly, and the best of them over every dealt hand gives the game's exact return at the rack's
// bet: its stated figures.
#include <array>
#include <optional>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/games/hobrenn/HobrennBonusData.h"
#include "poker/trainer/returns/HoldValues.h"

namespace Poker::Hobrenn {

class RackHolds {
 public:
  // The award entry of each of the rack's six categories, in the order the eligibility tables name them; none for
  // a category that no display shows or that has no awards (it never lights).
  using Rack = std::array<std::optional<HobrennHandResultData>, 6>;

  // The rack as the game's table offers it for a paytable of the family: its award table, on every category.
  static Rack AwardsOf(GameFamily family);
  // Nothing for a family whose rows can't be priced (PaytableReturn).
  static std::optional<RackHolds> Of(GameFamily family, const Rack& rack, int hands);
  // The categories of the rack, in its order, for a wild game or a natural one.
  static const std::array<HandResultType, 6>& CategoriesOf(bool deuces);

  // The credits a round pays for each hold of the dealt hand (five codes in dealt order; bit 2^(4 - i) holds card
  // i): every hand's pay at the top bet and the lit categories' awards.
  std::array<double, Common::Stoplight::HoldValues::kPatterns> Holds(const std::array<int, 5>& dealt) const;
  // The return in percent of the stake (the rack's bet on every hand), with the best hold of every dealt hand.
  double Return() const;

 private:
  RackHolds(bool deuces, int hands, Rack rack, std::vector<Common::Stoplight::HoldValues> values,
            std::vector<int> lit);

  bool deuces_;
  int hands_;
  Rack rack_;
  // [0]: one hand's pays; [1 + j]: one hand's chance of finishing in the category lit_[j] (a rack index).
  std::vector<Common::Stoplight::HoldValues> values_;
  std::vector<int> lit_;
};

}  // namespace Poker::Hobrenn

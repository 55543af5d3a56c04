#pragma once
// ClassifiedFamilies: PaytableReturn::ValuesOf for many families, each list of rows classified once. Classifying a
// pack's hands (2.6 million of them through the evaluator's table) is most of a family's second; the families of a
// game type share their rows' categories and differ in their pays, and a feature's revaluation of a family shares
// them too, so a game that prices every paytable it offers, and what each one earns, classifies once per list.
// The values are the same as ValuesOf gives, to the bit.
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Common::Stoplight {

class ClassifiedFamilies {
 public:
  // As PaytableReturn::ValuesOf(family) and ValuesOf(family, pay).
  std::optional<HoldValues> ValuesOf(Poker::GameFamily family);
  std::optional<HoldValues> ValuesOf(Poker::GameFamily family, const PaytableReturn::CategoryPay& pay);

 private:
  // What a family's hands are classified by: its rows' categories in the game's order, the pack (a joker or
  // not) and the wild cards (deuces or not).
  using Key = std::tuple<std::vector<Poker::HandResultType>, bool, bool>;
  std::map<Key, HoldValues> classified_;
};

}  // namespace Common::Stoplight

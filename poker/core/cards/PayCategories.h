#pragma once
// PayCategories: the fixed attributes of every HandResultType.
// - Evaluation code: the number of the evaluator predicate that decides whether a hand is in the category. A
//   category without a code of its own maps to 0, the royal-flush test; the game families that use such a
//   category give it a code in their own evaluator. Five codes are composite (31, 32, 91, 92, 93): the evaluator
//   resolves them with two predicates, the second with no card counted wild.
// - Unbeatable: no draw can improve a hand of the category (the royal flushes and one variant's ace-kicker four).
// - Display name: what paytables, see-pays tables and result labels show; two royal-flush names read differently
//   in joker games.
// This is the base mapping; the evaluation manager's GetPCat is virtual so that families can override it.
#include <string_view>

#include "poker/core/cards/HandResultType.h"

namespace Poker {

class PayCategories {
 public:
  // The category's evaluation code; 0 for a value outside the vocabulary. Sets unbeatable to true for the
  // unbeatable categories and leaves it untouched for all others (callers clear it before each call).
  static int GetPCat(HandResultType category, bool& unbeatable);
  static int Code(HandResultType category);
  static bool IsUnbeatable(HandResultType category);

  // The display name; "Null" for a value outside the vocabulary and the empty text for Nothing.
  // jokerFamily: the paytable's standard family is a Joker Poker game.
  static std::string_view GetHandName(HandResultType category, bool jokerFamily);
};

}  // namespace Poker

/*
 * Orders two paytable rows by pay, the higher first, and falls back on the category only when the
 * pays are equal.
 */
#include "poker/core/cards/EvaluationTableEntry.h"

namespace Poker {

int EvaluationTableEntry::CompareTo(const EvaluationTableEntry& E) const {
  // A pay of 9 against an E of 6 gives -1, so this entry goes first.
  if (E.iReturnValue != iReturnValue) return E.iReturnValue < iReturnValue ? -1 : 1;
  using R = HandResultType;
  if (E.Result == R::JacksOrBetterOr2Pair || E.Result == R::JacksOrBetter) return -1;
  if (E.Result == R::ThreeOfAKind) return Result == R::JacksOrBetter || Result == R::TwoPair ? 1 : -1;
  if (E.Result == R::TwoPair) return Result == R::JacksOrBetter ? 1 : -1;
  return 0;
}

}  // namespace Poker

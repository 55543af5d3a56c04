#pragma once
// EvaluationTableEntry: one row of an evaluation table, the pays per coin and the category of a paytable row. The
// evaluation tables keep paytable order (the first row a hand meets is the one paid); CompareTo orders entries by
// pay for the views that want them so, and is never applied to the tables themselves.
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class EvaluationTableEntry {
 public:
  EvaluationTableEntry(int iValue, HandResultType R) : iReturnValue(iValue), Result(R) {}

  HandResultType GetHandType() const { return Result; }
  // Negative when this entry comes first: higher pays first; on equal pays three of a kind before two pair before
  // jacks or better.
  int CompareTo(const EvaluationTableEntry& E) const;

  bool operator==(const EvaluationTableEntry&) const = default;

  int iReturnValue;
  HandResultType Result;
};

}  // namespace Poker

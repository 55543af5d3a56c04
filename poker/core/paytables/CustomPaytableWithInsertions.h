#pragma once
// CustomPaytableWithInsertions: a custom paytable that puts rows of its own in front of each built-in list. The
// evaluator takes the first row whose category holds and the pay rule the first row of the category, so inserted
// rows win: an inserted category is tested before the family's, and an inserted row for a category the family also
// pays replaces that pay. The shared built-in arrays are never changed; a list with insertions is a new array.
// Its pay rule always uses the strict maximum-bet test.
#include <vector>

#include "poker/core/paytables/CustomPaytable.h"

namespace Poker {

class CustomPaytableWithInsertions : public CustomPaytable {
 public:
  std::vector<PaytableValue> standardPaytableInsertions;
  std::vector<PaytableValue> dealPaytableInsertions;
  std::vector<PaytableValue> bonusPaytableInsertions;

  // As the base (the use flags still decide whether the deal and bonus lists load), with each list's insertions
  // placed in front right after it was taken from the built-in table. A list whose family has no built-in rows
  // gets no insertions.
  void SetValues() override;
  int CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod, HandResultType eval) const override;

  // With insertions, the list becomes a new array of the insertions followed by the old rows; without, it stays.
  static void AddPaytableInsertionsToPaytableValues(PaytableRows& paytableVals,
                                                    const std::vector<PaytableValue>& insertions);
};

}  // namespace Poker

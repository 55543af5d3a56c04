#pragma once
// PaytableValues: the built-in pay rows of every paytable family (191 families, 2,330 rows, 9 to 19 rows each).
// A family's rows run from the top category down; the evaluation manager tries them in this order and pays the
// first category the hand meets, so the order is part of the data.
//
// The table is built on the first lookup (or by PaytableInit) and then kept for the process. Every family has its
// own array, shared by every paytable of that family and never changed; building again replaces the whole table
// with new arrays, while arrays handed out before stay valid and unchanged.
#include <memory>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"

namespace Poker {

// One family's rows, shared and immutable; null where a family has no built-in rows.
using PaytableRows = std::shared_ptr<const std::vector<PaytableValue>>;

class PaytableValues {
 public:
  // Builds a new table of all families with new arrays and makes it the table, replacing any built before.
  static void CreatePaytables();
  // The family's rows (the table's own array, no copy), building the table first when there is none; null for
  // the six families without built-in rows and for any value that is no family.
  static PaytableRows GetPaytable(GameFamily family);
};

}  // namespace Poker

#pragma once
// KenoPaytableValues: the 27 built-in keno pay tables, made on the first request and kept for the life of the
// process (they never change, so a statics reset keeps them). A request searches the 27 from the front.
#include <vector>

#include "keno/core/KenoPaytable.h"

namespace Keno {

class KenoPaytableValues {
 public:
  // The table of that key; nullptr with the error "No paytable found for <key>" when none has it.
  static const KenoPaytable* GetPaytable(KenoPaytable::Key key);
  // All tables in key order, 0 to 26.
  static const std::vector<KenoPaytable>& Paytables();

 private:
  static std::vector<KenoPaytable> CreatePaytables();
};

}  // namespace Keno

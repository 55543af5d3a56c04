/*
 * Reapplies dealRows after the base reload; null dealRows keep the base result.
 */
#include "poker/games/pimsell/PimsellPaytable.h"

namespace Poker::Pimsell {

void PimsellPaytable::SetValues() {
  Paytable::SetValues();
  if (dealRows) dealPaytableValues = dealRows;
}

}  // namespace Poker::Pimsell

/*
 * Finds a category's multiplier by scanning the rows in order until one matches.
 */
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"

#include "engine/core/Log.h"

namespace Poker::Zindrel {

int ZindrelPaytableMultiplier::GetMultiplier(HandResultType category, int column) const {
  for (const ZindrelMultiplier& row : multiplyList) {
    if (row.Hand != category) continue;
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (column < 0 || column >= static_cast<int>(row.multiply.size())) {
      Engine::Log::Warning("Zindrel multiplier row too short for column ", column);
      return 1;
    }
    return row.multiply[static_cast<size_t>(column)];
  }
  return 1;
}

}  // namespace Poker::Zindrel

#pragma once
// StandardPaytables: the paytables a table offers for each game type when the player picks that type in the
// game chooser: the full-pay table and the two next-lower ones of its base family, as a casino floor carries
// them. Every game's variant scenes and the paytables mode's lists read this one table, so a variant scene and the
// list that loads it always name the same paytables. An empty list: the type is not offered.
#include <span>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"

namespace Poker {

class StandardPaytables {
 public:
  static std::span<const GameFamily> Of(GameType type);
};

}  // namespace Poker

/*
 * Picks a joker count by drawing a number and finding the first cumulative weight that reaches it.
 */
#include "poker/games/tirwell/TirwellMagicTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Poker::Tirwell {

int TirwellMagicTable::CheckForMagicCard() const {
  if (magicCardChance.empty() || magicCardChance.back() <= 0) {
    Engine::Log::Warning("TirwellMagicTable: no weights on ", gameObject()->name(), "; no jokers");
    return 0;
  }
  return CountFor(Engine::Random::Range(0, magicCardChance.back()));
}

int TirwellMagicTable::CountFor(int a) const {
  for (size_t i = 0; i < magicCardChance.size(); ++i) {
    // With weights 4, 7, 9 and 12, a draw of 4 gives 0, 5 gives 1 and 10 gives 3.
    if (magicCardChance[i] >= a) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace Poker::Tirwell

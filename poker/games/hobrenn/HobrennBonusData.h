#pragma once
// The rack's award tables: one entry per rack category, entry k of BonusAwarded the credits for a category that
// reached k hits (entry 0 for none). Counts past the end keep paying the last entry. Awards are credits, never
// multiplied by a bet: the rack only plays at one bet. HobrennBonusData sits beside each Paytable component.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Hobrenn {

struct HobrennHandResultData {
  HandResultType handResult = HandResultType::Nothing;
  std::vector<int32_t> BonusAwarded;

  // An empty table pays nothing whatever the count.
  int GetWinning(int hits) const {
    if (BonusAwarded.empty()) return 0;
    const int last = static_cast<int>(BonusAwarded.size()) - 1;
    return BonusAwarded[static_cast<size_t>(hits < last ? hits : last)];
  }
  bool IsTopBonus(int hits) const { return hits >= static_cast<int>(BonusAwarded.size()) - 1; }
};

class HobrennBonusData : public Engine::Component {
 public:
  std::vector<HobrennHandResultData> bonusData;

  // The first entry for the category, or nullptr.
  const HobrennHandResultData* Find(HandResultType category) const {
    for (const HobrennHandResultData& entry : bonusData)
      if (entry.handResult == category) return &entry;
    return nullptr;
  }
};

}  // namespace Poker::Hobrenn

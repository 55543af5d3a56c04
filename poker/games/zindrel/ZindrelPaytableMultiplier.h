#pragma once
// ZindrelPaytableMultiplier: the multiplier table of one paytable, on the paytable's own object. Each row gives
// one pay category a multiplier per column; at a bonus deal one of the ten columns is drawn and every category
// pays times its multiplier in that column (1 for a category the table does not name).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Zindrel {

struct ZindrelMultiplier {
  HandResultType Hand = HandResultType::Nothing;
  std::vector<int32_t> multiply;  // one multiplier per column
};

class ZindrelPaytableMultiplier : public Engine::Behaviour {
 public:
  static constexpr int kColumns = 10;

  std::vector<ZindrelMultiplier> multiplyList;

  // The first row of the category at the column; 1 without such a row, and 1 for a column the row does not
  // reach, so a short row can never be read past its end.
  int GetMultiplier(HandResultType category, int column) const;
};

}  // namespace Poker::Zindrel

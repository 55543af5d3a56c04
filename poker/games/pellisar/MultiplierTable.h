#pragma once
// MultiplierTable: one paytable family's aces multipliers: four rows by the suit of the highest ace (0 clubs,
// 1 diamonds, 2 hearts, 3 spades, the order of Card's suits), each with four cells by the number of aces - 1.
// Built once when the multiplier manager wakes and never changed; families with identical rows share one table.
#include <array>
#include <cstdint>
#include <string>

#include "poker/games/pellisar/Row.h"

namespace Poker::Pellisar {

class MultiplierTable {
 public:
  MultiplierTable(Row r0, Row r1, Row r2, Row r3) : CellData{std::move(r0), std::move(r1), std::move(r2), std::move(r3)} {}

  // A draw from cell iNumAces (zero-based: aces - 1) of row iHighAce; -1 for a place outside the table.
  int32_t GetValue(int iNumAces, int iHighAce) const;
  const Row& GetRow(int i) const { return CellData.at(static_cast<size_t>(i)); }
  // A development aid: "Table:" and every bag value, row by row, comma separated (logged and answered).
  std::string DebugMe() const;

  std::array<Row, 4> CellData;
};

}  // namespace Poker::Pellisar

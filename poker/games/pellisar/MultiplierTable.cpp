/*
 * Looks up a cell by ace count and highest ace, then lets that cell draw the multiplier.
 */
#include "poker/games/pellisar/MultiplierTable.h"

#include "engine/core/Log.h"

namespace Poker::Pellisar {

// The row is the second argument: (1, 3) draws from row 3, cell 1.
int32_t MultiplierTable::GetValue(int iNumAces, int iHighAce) const {
  if (iNumAces < 0 || iNumAces > 3 || iHighAce < 0 || iHighAce > 3) return Cell::kBlank;
  return GetRow(iHighAce).GetCell(iNumAces).GetValue();
}

std::string MultiplierTable::DebugMe() const {
  std::string text = "Table:";
  for (const Row& row : CellData) {
    for (const Cell& cell : row.Cells) {
      for (int32_t value : cell.GetValues()) text += std::to_string(value) + ",";
    }
  }
  // The prefix keeps the text non-empty, so back() is valid.
  if (text.back() == ',') text.pop_back();
  Engine::Log::Info(text);
  return text;
}

}  // namespace Poker::Pellisar

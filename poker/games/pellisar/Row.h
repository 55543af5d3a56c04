#pragma once
// Row: the four cells of one highest-ace suit, indexed by the number of aces - 1. With the highest ace of suit
// index r a hand holds at most r + 1 aces, so a row built from its source cell has r + 1 live cells (the source and
// the cells derived from it) and blanks after them.
#include <array>

#include "poker/games/pellisar/Cell.h"

namespace Poker::Pellisar {

class Row {
 public:
  Row(Cell c0, Cell c1, Cell c2, Cell c3) : Cells{std::move(c0), std::move(c1), std::move(c2), std::move(c3)} {}
  // The first cell is C0; the last NumBlankCells places are blank; each place i between them holds (C0, i).
  Row(const Cell& C0, int NumBlankCells);

  const Cell& GetCell(int i) const { return Cells.at(static_cast<size_t>(i)); }

  std::array<Cell, 4> Cells;
};

}  // namespace Poker::Pellisar

/*
 * Builds one suit's row from its source cell: with NumBlankCells 2, place 1 is Cell(C0, 1) and
 * places 2 and 3 are blank.
 */
#include "poker/games/pellisar/Row.h"

namespace Poker::Pellisar {

namespace {
Cell Place(const Cell& C0, int NumBlankCells, int i) {
  if (i == 0) return C0;
  if (i > 3 - NumBlankCells) return Cell::Blank();
  return Cell(C0, i);
}
}  // namespace

Row::Row(const Cell& C0, int NumBlankCells)
    : Cells{Place(C0, NumBlankCells, 0), Place(C0, NumBlankCells, 1), Place(C0, NumBlankCells, 2), Place(C0, NumBlankCells, 3)} {}

}  // namespace Poker::Pellisar

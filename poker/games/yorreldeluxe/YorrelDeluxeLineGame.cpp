/*
 * Builds a line's five-card hand by reading its shape string column by column and taking the card
 * in that same column from the row each letter names, with an empty hand for a line number out of
 * range.
 */
#include "poker/games/yorreldeluxe/YorrelDeluxeLineGame.h"

#include <array>

namespace Poker::YorrelDeluxe {

namespace {
// Lines 0 to 8 are the single grid's.
constexpr std::array<const char*, YorrelDeluxeLineGame::kLineCount> kShapes = {
    "MMMMM", "AAAAA", "BBBBB", "AMBMA", "BMAMB", "AAMBB", "BBMAA", "MAMBM", "MBMAM", "AMMMB",
    "BMMMA", "MAAMB", "MBBMA", "MMAMB", "MMBMA", "AAMBM", "BBMAM", "MAMBB", "MBMAA", "AAAMB"};
}  // namespace

std::string_view YorrelDeluxeLineGame::DeluxeLineShape(int line) {
  if (line < 0 || line >= kLineCount) return {};
  return kShapes[static_cast<size_t>(line)];
}

HandSlots YorrelDeluxeLineGame::GetLineEvalCards(int line) {
  HandSlots cards{};
  const std::string_view shape = DeluxeLineShape(line);
  if (shape.empty()) return cards;
  Hand* above = HandAbove.Get();
  Hand* below = HandBelow.Get();
  for (size_t column = 0; column < 5; ++column) {
    const char row = shape[column];
    Hand* from = row == 'M' ? this : row == 'A' ? above : below;
    if (from != nullptr) cards[column] = from->GetCards()[column];
  }
  return cards;
}

}  // namespace Poker::YorrelDeluxe

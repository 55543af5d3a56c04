#pragma once
// YorrelDeluxeLineGame: the middle row of the twenty-line reel grid: the nine lines of the single grid and eleven
// more, each a five-card hand taken one card a column from the rows its shape names ('A' the row above, 'M' the
// middle row, 'B' the row below).
#include <string_view>

#include "poker/core/lines/LineGame.h"

namespace Poker::YorrelDeluxe {

class YorrelDeluxeLineGame : public LineGame {
 public:
  static constexpr int kLineCount = 20;

  // The rows of a line, column 0 to 4; empty outside the twenty lines.
  static std::string_view DeluxeLineShape(int line);

  HandSlots GetLineEvalCards(int line) override;
};

}  // namespace Poker::YorrelDeluxe

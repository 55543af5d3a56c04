/*
 * Holds the keno pays as one flat table and turns it into nested XML. The order of the rows is
 * part of the data: Xml opens and closes its elements by comparing each row with the one before,
 * so rows of the same bet and mark count must stay together. A row out of place would open a
 * second element for the same bet or mark.
 */
#include "poker/games/glendorkeno/KenoPayTableSource.h"

namespace Poker::GlendorKeno {

namespace {

// bet, marks, hits, pay (credits for the whole bet), multiplier of the poker wins
constexpr KenoPayTableSource::Line kLines[] = {
    {5, 2, 2, 62, 2},
    {5, 3, 3, 220, 2},
    {5, 3, 2, 10, 1},
    {5, 4, 4, 600, 3},
    {5, 4, 3, 35, 1},
    {5, 4, 2, 6, 1},
    {5, 5, 5, 3900, 4},
    {5, 5, 4, 55, 2},
    {5, 5, 3, 15, 1},
    {5, 6, 6, 10500, 5},
    {5, 6, 5, 480, 3},
    {5, 6, 4, 25, 1},
    {5, 6, 3, 8, 1},
    {5, 7, 7, 35000, 5},
    {5, 7, 6, 2000, 3},
    {5, 7, 5, 110, 1},
    {5, 7, 4, 10, 1},
    {5, 7, 3, 5, 1},
    {5, 8, 8, 60000, 5},
    {5, 8, 7, 10000, 4},
    {5, 8, 6, 600, 2},
    {5, 8, 5, 70, 1},
    {5, 9, 9, 50000, 5},
    {5, 9, 8, 24000, 4},
    {5, 9, 7, 1700, 3},
    {5, 9, 6, 220, 1},
    {5, 9, 5, 30, 1},
    {5, 9, 4, 5, 1},
    {5, 10, 10, 39000, 5},
    {5, 10, 9, 17500, 5},
    {5, 10, 8, 3900, 4},
    {5, 10, 7, 550, 2},
    {5, 10, 6, 95, 1},
    {5, 10, 5, 19, 1},
    {5, 10, 0, 8, 2},
    {10, 2, 2, 125, 3},
    {10, 3, 3, 330, 4},
    {10, 3, 2, 15, 2},
    {10, 4, 4, 1100, 5},
    {10, 4, 3, 60, 2},
    {10, 4, 2, 12, 1},
    {10, 5, 5, 7800, 6},
    {10, 5, 4, 115, 3},
    {10, 5, 3, 30, 1},
    {10, 6, 6, 21000, 8},
    {10, 6, 5, 900, 4},
    {10, 6, 4, 55, 2},
    {10, 6, 3, 13, 1},
    {10, 7, 7, 69000, 8},
    {10, 7, 6, 4000, 4},
    {10, 7, 5, 205, 2},
    {10, 7, 4, 20, 1},
    {10, 7, 3, 10, 1},
    {10, 8, 8, 120000, 10},
    {10, 8, 7, 19500, 6},
    {10, 8, 6, 1150, 3},
    {10, 8, 5, 145, 2},
    {10, 9, 9, 100000, 10},
    {10, 9, 8, 47000, 6},
    {10, 9, 7, 3400, 4},
    {10, 9, 6, 440, 2},
    {10, 9, 5, 60, 1},
    {10, 9, 4, 10, 1},
    {10, 10, 10, 76000, 10},
    {10, 10, 9, 34500, 8},
    {10, 10, 8, 7600, 6},
    {10, 10, 7, 1050, 3},
    {10, 10, 6, 180, 2},
    {10, 10, 5, 38, 1},
    {10, 10, 0, 15, 3},
};

}  // namespace

// The span points at the constant table, so it stays valid for the whole run and nothing is
// copied.
std::span<const KenoPayTableSource::Line> KenoPayTableSource::Lines() { return kLines; }

// Works in one pass. The first row, 5 credits and 2 marks, opens a bet and a mark; the next row
// has 3 marks, so the mark is closed and a new one opened inside the same bet.
std::string KenoPayTableSource::Xml() {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<keno>\n";
  const Line* previous = nullptr;
  for (const Line& line : kLines) {
    const bool newBet = previous == nullptr || previous->bet != line.bet;
    // A new bet always means a new mark, even if the mark count happened to be the same on both
    // sides of the change.
    const bool newMark = newBet || previous->marks != line.marks;
    // The mark is closed before the bet because it lies inside it; the other order would give
    // badly nested XML.
    if (previous != nullptr && newMark) text += "    </mark>\n";
    if (previous != nullptr && newBet) text += "  </bet>\n";
    if (newBet) text += "  <bet value=\"" + std::to_string(line.bet) + "\">\n";
    if (newMark) text += "    <mark value=\"" + std::to_string(line.marks) + "\">\n";
    text += "      <entry hits=\"" + std::to_string(line.hits) + "\" pay=\"" + std::to_string(line.pay) +
            "\" multiply=\"" + std::to_string(line.multiply) + "\"/>\n";
    previous = &line;
  }
  // Elements are closed only when a following row differs, so the last mark and bet have to be
  // closed after the loop.
  if (previous != nullptr) text += "    </mark>\n  </bet>\n";
  return text + "</keno>\n";
}

}  // namespace Poker::GlendorKeno

#pragma once
// The see-pays window as a table scene places it: a panel over the table with the row templates, one pay column
// and red mark per coin, the bet label and the Bet Up, Bet Down, Exit and Help buttons. A table's builder calls it
// once on its canvas; the window starts hidden and opens with See Pays.
//
//   SeePays/Window/Panel          the panel; its Names (the masked name rows), Mark<i>, Coin<i>, Pay<i> (templates),
//                                 BetDown, Bet, BetUp, Help and Exit
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker {

struct SeePaysWindowStyle {
  Engine::Color accent = Engine::Color::FromBytes(255, 214, 90);
  int coins = 5;
  bool scrolling = false;  // four scrolling coin columns and a bonus column (coins is then 5)
  int rows = 10;           // the most category rows the window holds; the panel grows by a row for each above 10
  // A variant's own column right of the coin columns, under this heading (none when null): its mark "MarkExtra"
  // and its cell template "PayExtra" are made on the panel like a coin column's, wider, for the variant's table
  // to take over; the panel grows to hold it.
  const char* extraColumn = nullptr;
  // Room at the panel's right for a variant's own columns, which its builder fills (the panel widens by it; the
  // coin columns keep their places from the panel's left edge).
  float extraWidth = 0;
  // The width of the name rows (their dots run up to the coin columns); a window with a second table narrows it.
  float nameWidth = 330;
  // A variant's table class on the window's object; empty: SeePaysTable (or ScrollingSeePaysTable).
  std::function<SeePaysTable*(Engine::GameObject&)> kind = {};
};

SeePaysTable* BuildSeePaysWindow(Engine::GameObject* canvas, const SeePaysWindowStyle& style = {});

}  // namespace Poker

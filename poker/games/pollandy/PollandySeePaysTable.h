#pragma once
// PollandySeePaysTable: the six-card game's pays window, a scrolling table of the five-card categories of the
// standard list: four bet columns (coins 1 to 4, or 2 to 5 once the bet shown reaches 5) and the bonus column,
// the bonus list's pays at the 5 + 5 bet ("Bet 10"). A red frame marks the column of the bet shown; a second
// frame (bonusRedColumn) marks the bonus column at the bonus level. A pay of 0 reads "-" in the bet columns.
// Six-card rows are never listed here (PollandyBonusSeePayTable lists them); PayList holds the five-card rows.
//
// It keeps the data, the listeners and the slot order of the engine's scrolling table, so another game's table
// can derive from it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Pollandy {

class PollandySeePaysTable : public ScrollingSeePaysTable {
 public:
  static constexpr int kBonusLevel = 6;  // the bet shown when opened at the bonus, labelled "Bet 10"

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusRedColumn;
  std::vector<Engine::Ref<Engine::Text>> columnHeadings;  // the four bet columns' coin numbers

  // ---- overrides, in slot order
  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

 private:
  void ShowBonusFrame(bool shown);
};

}  // namespace Poker::Pollandy

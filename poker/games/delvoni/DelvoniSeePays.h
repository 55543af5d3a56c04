#pragma once
// DelvoniSeePays: the pay window of the stacked vertical-hands game: the engine's window (one pay column per coin,
// the bet's column marked) with the vertical pays of the active paytable in a name and a value column of their
// own, and one step above the top coin column: the vertical bet, marked by its own red column and read as
// "Bet 5 + 5". The step is reached by stepping up from a lower column or by opening the window with the vertical
// bet on; opened at the top coin column without it, Bet Up is hidden and the step cannot be reached.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Delvoni {

class DelvoniSeePays : public SeePaysTable {
 public:
  static constexpr int kWideFont = 16, kNarrowFont = 14;

  // ---- set in the scene
  Engine::Ref<Engine::Text> verticalName, verticalValue;
  Engine::Ref<Engine::GameObject> verticalRedColumn;

  // ---- state
  bool bBonus = false;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

 private:
  void ShowVerticalColumn(bool shown);
};

}  // namespace Poker::Delvoni

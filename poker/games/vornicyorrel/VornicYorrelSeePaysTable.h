#pragma once
// VornicYorrelSeePaysTable: the scrolling pays window with the bonus column ("Bet 10": the full bet with the
// bonus, which opens selected while the bonus bet is on and frames the multiplier table) and the active
// paytable's multiplier table at its right.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::VornicYorrel {

class VornicYorrelSeePaysTable : public ScrollingSeePaysTable {
 public:
  Engine::Ref<Engine::Text> multiplyResultColumn, multiplyMultiplierColumn;  // row templates
  Engine::Ref<Engine::GameObject> multiplierRedColumn;
  std::vector<Engine::Ref<Engine::Text>> multiplyResultColumns, multiplyMultiplierColumns;

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

  // The row scale and step of a table of n rows.
  static float RowScale(size_t rows) { return rows > 12 ? 0.7f : rows > 10 ? 0.9f : 1.0f; }
  static float RowStep(size_t rows) { return rows > 12 ? 14 : rows > 10 ? 18 : 20; }

 private:
  void FrameMultipliers();
};

}  // namespace Poker::VornicYorrel

#pragma once
// ErivastSeePaysTable: the royal hunt's pay table: the pays of the shown bet (1 to 5, or the bonus bet: 5 with the
// bonus of 5, shown as "Bet 5" and "Bonus Bet 15"), the maximum-bet pays and the pays of a bonus hand (stake 6,
// from the bonus rows). Bet Up steps 1, 2, 3, 4, 5, 10; the lit column is the first below 5, the second at 5 and
// the bonus column above. The names are made again whenever a paytable's categories differ from the last.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Erivast {

class ErivastSeePaysTable : public SeePaysTable {
 public:
  static constexpr int kBonusStake = 6;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusRedColumn;
  Engine::Ref<Engine::Text> bonusNameColumn, bonusValueColumn;
  Engine::Ref<Engine::Text> bonusBetLabel;

  // ---- state
  std::vector<Engine::Ref<Engine::Text>> createdSecondPayColumns, createdBonusPayColumns, bonusNames;
  int maxBetPerHandWithoutBonus = 5;

  void Open(float ignored) override;
  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;
  void BetUp() override;
  void BetDown() override;
  void SetColColor();
  void SetButtons();
  void UpdatePayColumns();
  // Takes over the window's extra column (its mark and cell template) and adds the bonus bet label.
  void TakeWindowColumns();

 protected:
  void Start() override;

 private:
  int MaxWithBonus() const;
};

}  // namespace Poker::Erivast

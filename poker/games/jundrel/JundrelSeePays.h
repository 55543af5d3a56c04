#pragma once
// JundrelSeePays: the bonus-hands game's pay window: the engine's scrolling coin columns with the bonus position
// ("Bet 10", hands at 5 + 5), and beside them the bonus table: for every pay category the number of bonus hands
// a dealt hand of it earns and the highest multiplier one of them can get ("3X"; "-" when every bonus hand plays
// at x1). The bonus table is made again at every paytable set, names included.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Jundrel {

class JundrelSeePays : public ScrollingSeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> bonusNameColumns, bonusPayColumn, bonusMultiColumn;

  // ---- state
  std::vector<Engine::Ref<Engine::Text>> bonusCreatedPayColumns;  // every text of the bonus table

  // The multiplier cell of a level: the highest multiplier its budget lets one hand reach, min(N, B - H + 1)
  // followed by "X", or "-" when the budget leaves every hand at 1.
  static std::string MultiplierCell(int level, int baseHands);

  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;

 protected:
  // The fifth column shows five coins: the bonus bet buys bonus hands, not higher pays.
  int BonusColumnPay(HandResultType category, const Paytable& paytable) const override;
};

}  // namespace Poker::Jundrel

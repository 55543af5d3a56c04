#pragma once
// SuperGlendorSeePaysTableInterfaceBehaviour: the scrolling see-pays of the bonus-coin game. Four front columns of
// 1 to 4 coins (2 to 5 once the shown bet passes 4), a fifth of the full bet with the bonus coin (6 coins), and a
// bonus mark (a copy of superColumn) on every row whose category is a bonus four of a kind of the game type: the
// deuces games mark four deuces with and without an ace, the others their four-of-a-kind rows.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::SuperGlendor {

class SuperGlendorSeePaysTableInterfaceBehaviour : public ScrollingSeePaysTable {
 public:
  static constexpr int kFullBet = 6;

  Engine::Ref<Engine::Text> superColumn;  // set in the scene

  void OnPaytableSet(Paytable* paytable) override;

 protected:
  void Awake() override;
  int BonusColumnPay(HandResultType category, const Paytable& paytable) const override;
};

}  // namespace Poker::SuperGlendor

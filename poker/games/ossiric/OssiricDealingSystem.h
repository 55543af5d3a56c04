#pragma once
// OssiricDealingSystem: the round's total-winnings step decides how the wheel prompt follows the round's own win:
// a losing round prompts at once (a 1 s roll-up announced, no count-up); a dealt royal, already in the credits
// from the deal, is shown without a count-up and the prompt follows; any other win is counted up by the play
// screen, whose roll-up starts the prompt at its end. The game-specific winnings are still 0 here: the wheel turns
// after this step. A dealt royal is paid at the deal as the engine does it.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Ossiric {

class OssiricDealingSystem : public DealingSystem {
 public:
  static OssiricDealingSystem* GetInstance();
  void TotalWinnings(float ignored) override;
};

}  // namespace Poker::Ossiric

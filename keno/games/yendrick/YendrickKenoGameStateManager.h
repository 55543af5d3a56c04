#pragma once
// YendrickKenoGameStateManager: the keno machine of a several-card game: the engine's machine without its state
// log lines, with the family's Pick and CollectWinnings states (Draw and ServerConnection are the engine's; the
// family never enters Bonus, so that state has no object here). The round's bet is the sum of the card bets.
#include <memory>

#include "keno/core/KenoGameStateManager.h"

namespace Keno::Yendrick {

class YendrickKenoGameStateManager : public KenoGameStateManager {
 public:
  YendrickKenoGameStateManager();

  static YendrickKenoGameStateManager* GetInstance();

  void CollectBet() override;
  GameState GetPriorState() const { return GetPrior(); }

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

}  // namespace Keno::Yendrick

#pragma once
// ObrellanKenoGameStateManager: the several-card machine with the many-card collect step.
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"

namespace Keno::Obrellan {

class ObrellanKenoGameStateManager : public Yendrick::YendrickKenoGameStateManager {
 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

}  // namespace Keno::Obrellan

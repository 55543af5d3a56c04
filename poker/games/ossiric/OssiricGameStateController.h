#pragma once
// OssiricGameStateController: holds the round's return to waiting-for-deal while the round's wheel bonus is
// pending (the bonus manager's ContinueGame releases it, so the round is posted only once the wheel win is in the
// credits), and clears the bonus of the last round when the next deal starts.
#include "poker/core/round/GameStateController.h"

namespace Poker::Ossiric {

class OssiricBonusManager;

class OssiricGameStateController : public GameStateController {
 public:
  static OssiricBonusManager* BonusManager();
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Ossiric

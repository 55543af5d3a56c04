#pragma once
// CollectWinningsGameState: the round's total win is announced and rolled up. It ends only through its finished
// mark, set by RollUpFinished (the roll-up's end, or at once for no roll-up) or JamRollup (the player's jam
// press); the request for WaitingForDeal waits for the next frame's update, so it never comes from inside Begin.
#include "poker/core/round/GameState.h"

namespace Poker {

class CollectWinningsGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::CollectWinnings; }
  void Begin() override;
  void Update() override;
  void Finish() override;

  bool IsFinished() const { return finished_; }

 private:
  void OnJamRollup(const bool& ignored);
  void OnRollUpFinished(const float& ignored);

  bool finished_ = false;
};

}  // namespace Poker

#pragma once
// The extra-draw game's round parts. Morkesh_GameState_preWaitingForDeal holds the return to waiting for the deal
// while a bonus round's screens run (released from the restore). Morkesh_GameStateManagerBehaviour draws every
// hand of a bonus round. Morkesh_BonusManager keeps the round's final results, one entry per evaluated hand (the
// table hands that mirror bonus hands report too, so the list is longer than the round's hand count).
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::Morkesh {

class Morkesh_GameState_preWaitingForDeal : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  bool IsPlayingBonusHands() override;
};

class Morkesh_GameStateManagerBehaviour : public GameStateManagerBehaviour {
 public:
  int GetHandsToDrawTo() override;
};

// The bonus-coin games' results list, as long as the round's evaluated hands rather than the bet model's.
class Morkesh_BonusManager : public SuperGlendor::BonusManager {
 public:
  void onEvaluationsBegin(bool ignored) override;
};

}  // namespace Poker::Morkesh

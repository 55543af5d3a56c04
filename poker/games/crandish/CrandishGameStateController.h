#pragma once
// CrandishGameStateController: holds the round at WaitingForDraw (the featured-hand choice and move) and at
// Drawing (the copy of the main hand into every hand); the bonus manager releases both with Continue. Every other
// state passes at once, and so do both outside a bonus round (the manager continues at once).
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Crandish {

class CrandishBonusManager;

class CrandishGameStateController : public GameStateController {
 public:
  Engine::Ref<CrandishBonusManager> bonusManager;  // set in the scene; the scene's manager when not set

  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Crandish

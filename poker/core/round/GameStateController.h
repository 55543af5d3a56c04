#pragma once
// GameStateController: the game's answer to every intercept of the round, and the base of every variant's
// controller. Exactly one must be in a poker game scene: without it nobody answers CustomGameStateBegins and the
// round never leaves the intercept of its first state.
//
// The hand-shake: an intercept broadcasts CustomGameStateBegins with the pending type; Intercept asks
// InterceptGameState. False releases the transition at once (Continue), so it completes inside the request that
// asked for it. True holds it: the variant notes the held transition, runs its feature and calls Continue when
// done; nothing else releases it.
//
// Lifecycle: wakes (the class-wide instance), enabled (listens for CustomGameStateBegins), disabled (stops). A
// variant that replaces the enable or disable step calls the base step.
#include "engine/core/Behaviour.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {

class GameStateController : public Engine::Behaviour {
 public:
  // The class-wide instance, set when a controller wakes; nullptr in a scene without one.
  static GameStateController* GetInstance();

  // True holds the transition to NextState; the base answers false.
  virtual bool InterceptGameState(GameStateType NextState);
  // Whether the game frame may now switch between training and tracking play; the base answers true.
  virtual bool CanChangeGameMode();
  // Whether the hands now being played are bonus hands (the frames do not count them); the base answers false.
  virtual bool IsPlayingBonusHands();

  // Listener of CustomGameStateBegins: releases the transition at once unless InterceptGameState holds it.
  void Intercept(const GameStateType& t);
  // Releases the held transition: broadcasts CustomGameStateEnds (0). bCloseCustom is not read.
  void Continue();
  void ContinueImmediately();
  void Continue(bool bCloseCustom);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Poker

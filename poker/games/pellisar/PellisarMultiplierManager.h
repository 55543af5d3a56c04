#pragma once
// PellisarMultiplierManager: the aces multiplier of a round. When hand 0's deal has been evaluated and the round
// was dealt at the full bet (the bet model's bonus-bet flag), it counts hand 0's aces and draws a multiplier from
// the active family's table: 2 to 5 shows at once, 6, 7 or 10 is reached by a ramp from 2 in 0.25 s steps
// (2, 3, 4, 5, 6, 7, 10). The multiplier goes on every hand (the dealing system's per-hand multiplier), so each
// hand's pays of the round are multiplied by it.
//
// While a reveal runs (currentlyActive) Draw stays off, the hand views' evaluation displays wait (they ask with
// DelayProspectiveEvaluation / DelayStandardEvaluation and are answered with the Resume messages at the end) and
// the game-state controller holds a move to WaitingForDraw or CollectWinnings. A natural royal dealt at the full
// bet is seen before the deal (PellisarHand's pre-check): its top award waits for the reveal its ace brings.
//
// One per game scene, on the game-state controller's object. Lifecycle: wake (Instance, the controller, the
// tables), enable/disable (its listeners), start (every picture and the all-hands animation hidden).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/pellisar/PellisarMultiplierTables.h"

namespace Poker {
class GameState;
}

namespace Poker::Pellisar {

class PellisarGameStateController;

class PellisarMultiplierManager : public Engine::Behaviour {
 public:
  static constexpr float kRampStepSeconds = 0.25f;
  static constexpr const char* allHandsClipName = "AllHands";

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> multiplierSprites;  // entry m - 1 pictures the multiplier m
  Engine::Ref<Engine::Animator> allHandsAnimator;

  // ---- state
  MultiplierTables multiplierTables;
  Engine::Ref<PellisarGameStateController> gameStateController;
  Engine::Ref<Engine::GameObject> currentSprite;
  bool currentlyActive = false;
  bool royalPending = false;
  bool gameStatePending = false;
  int32_t currentMult = -1;
  int32_t highMult = -1;
  int32_t handIndex = 0;

  // No reveal runs for the current deal; the hand views wait on it. Class-wide, reset between tests.
  static bool& animFinished();

  static PellisarMultiplierManager* GetInstance();
  bool IsCurrentlyActive() const { return currentlyActive; }
  void LogGameStateChangeRequest() { gameStatePending = true; }

  void CreatemultiplierTables();
  // A draw from the family's table for a hand of iNumAces aces (1..4) whose highest is of suit iHighAce; -1 for a
  // family without a table ("Family Not Found!").
  int CalculateMultiplier(int iNumAces, int iHighAce, GameFamily Family);
  void AnimateMultiplier(int m);
  void AnimateHighMultiplier(int m);
  Engine::Routine RampMultiplier();
  void AnimFinished();
  void SetMultiplier(int m);

  // ---- bus handlers
  void DealEvaluationsBegin(bool ignored);
  void DealEvaluationsReceived(HandResultType ignored);
  void PreDealHandReceived(const EvaluationHand& hand);
  void DelayProspectiveEvaluation(bool ignored);
  void DelayStandardEvaluation(bool ignored);
  void GameStateChanges(GameState* state);
  void SetTotalBet(int total);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  PellisarGameStateController* Controller();
  void ShowPicture(int m);
  void HideCurrentPicture();
  void StartAllHandsAnimation();
  void PreDealResult(HandResultType result);
  EvaluationHand preCheck_;
};

}  // namespace Poker::Pellisar

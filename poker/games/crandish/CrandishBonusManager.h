#pragma once
// CrandishBonusManager: the featured-hand round of the best-of-three-hands game. In a bonus round ("Bet 5 + 5" on
// every hand) the three hands are dealt from their own packs; before the player may hold, the dealt hand with the
// highest expected value (ties to the lower hand) becomes the featured hand and moves to the main position (hand
// 0's place); the player may swap any other hand in, as often as wanted; the first hold click, or Draw, copies
// the five cards at the main position into every hand, puts every hand object back and the round draws as plain
// three-hand play. Dealt wins stay with the screen place where they were shown.
//
// Words: a real index names a hand object (its cards, pack, bet and view) for good; currentHandIndices[real] is
// the screen place that object stands at now (0 the main position). Invariant: a permutation of 0..2, the identity
// after the copy (crandishIndex is then 0).
//
// Timing: the choice waits for the deal roll-up; featured hand 0 releases WaitingForDraw at once, hand 1 or 2
// after 0.5 s + handSwapTime + 0.7 s. A swap moves for handSwapTime and blocks every input for handSwapTime + 0.4
// s. After Draw the copy runs and the draw starts 0.05 s later.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Hand;
}

namespace Poker::Crandish {

class CrandishAudioManager;
class CrandishGameStateController;
class CrandishPlayScreenInterfaceBehaviour;
class CrandishSplitHandInterfaceBehaviour;

class CrandishBonusManager : public Engine::Behaviour {
 public:
  static constexpr int kHands = 3;
  static constexpr float kFirstMoveWait = 0.5f;
  static constexpr float kReleaseAfterSwap = 0.7f;
  static constexpr float kSwapBlock = 0.4f;
  static constexpr float kDrawAfterCopy = 0.05f;

  // The expected value of five dealt cards under a paytable family; -1 for a family without a strategy table.
  using ExpectedValue = std::function<double(GameFamily family, const std::array<int, 5>& codes)>;
  // The trainer's exact engine; tests install their own and put it back with an empty function.
  static void SetExpectedValue(ExpectedValue ev);
  static double GetEV(GameFamily family, const std::array<int, 5>& codes);
  // The featured hand of three expected values: the highest, ties to the lower index.
  static int ChooseFeatured(double e0, double e1, double e2);

  // ---- set in the scene
  Engine::Ref<Engine::Button> handTwoButton, handThreeButton;
  Engine::Ref<CrandishGameStateController> gameStateController;
  float handSwapTime = 0.5f;

  // ---- state
  std::vector<HandResultType> handResults;
  std::vector<Engine::Ref<CrandishSplitHandInterfaceBehaviour>> handInterfaces;
  bool bonusRoundActive = false;
  bool canSwapHands = false;
  bool hasResetHandPositions = false;
  bool isSwappingHands = false;
  int crandishIndex = 0;
  std::vector<Engine::Vector3> handPositions;
  std::vector<int> currentHandIndices;
  std::vector<Engine::Ref<Hand>> hands;
  Engine::Ref<CrandishPlayScreenInterfaceBehaviour> playScreen;
  Engine::Ref<CrandishAudioManager> audioManager;

  static CrandishBonusManager* GetInstance();

  void ActivateBonusRound(bool isActive);
  bool IsBonusActive() const { return bonusRoundActive; }
  bool IsSwappingHands() const { return isSwappingHands; }
  int GetCurrentHandPosition(int realIndex) const;

  Engine::Routine InterceptWaitingForDrawGameState();
  void InterceptDrawingGameState();
  // A dealt top award on hand 1 or 2: that hand is the featured hand and moves to the main position.
  void FeatureHand(int index);
  void SwapHands(int swapIndex, bool initialSwap, bool featuredClicked);
  void HandTwoButtonClicked();
  void HandThreeButtonClicked();
  void CardClicked(int cardIndex);
  void ContinueCardClick(int cardIndex);
  void ResetHandPositionsAndCopyCrandishToZero();
  void ResetHandPositions();
  void AnnounceCrandish();
  void HideAllLeftAnimators();
  void ResetBonusFromRFDeal();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine SetCrandishToMainPosition();
  Engine::Routine SetWaitingForDrawGameStateWhenRepositioned();
  Engine::Routine WaitAndAnnounceCrandish();
  Engine::Routine WaitAndFlashSwapSigns();
  Engine::Routine WaitAndHideSwapSign(int index);
  Engine::Routine SetSwappingHandsBool();
  Engine::Routine WaitForHandRepositionAndDraw();

  void Continue();
  Hand* HandAt(int real) const;
  CrandishSplitHandInterfaceBehaviour* ViewAt(int real) const;
  bool HandLive(int real) const;
  // The real hand standing at a screen position (the last found when several do); -1 for none.
  int HandAtPosition(int position) const;
  void ButtonSwap(int position);
};

}  // namespace Poker::Crandish

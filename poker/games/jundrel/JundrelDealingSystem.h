#pragma once
// JundrelDealingSystem: the bonus-hands game's dealer. An award (JundrelBonusListener) sets up 3, 6 or 9 bonus
// hands with copies of hand 0's dealt cards; they carry hand 0's holds, and once the base hands have drawn the
// bonus screen comes down and each bonus hand draws the slots hand 0 did not hold, one card per time step, from
// its own pack (never a card hand 0 was dealt or drew), and is paid with its multiplier.
//
// Bonus hands are addressed by the indices 0 .. H - 1, as the base hands: while the bonus hands draw only they
// answer evaluations and the bet model answers hand 0's bet for every index.
//
// Chosen: the draw waits while the engine is paused, as the engine's own draw does. Turbo switched on during the
// bonus draw finishes only the bonus cards still to come, at once.
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Jundrel {

class JundrelBonusHand;
class JundrelBonusHandInterface;
class JundrelPlayScreen;

class JundrelDealingSystem : public DealingSystem {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr float kRaiseDelay = 2.0f;

  Engine::Ref<JundrelPlayScreen> playScreen;
  std::vector<Engine::Ref<JundrelBonusHandInterface>> bonusHandInterfaces;
  int bonusHandsToDrawTo = 0;
  bool shouldDrawToBonusHands = false;
  bool isCurrentlyDrawingToBonusHands = false;
  bool drawJammed = false;

  static JundrelDealingSystem* GetInstance();

  void SetBonusRound(int hands, const std::vector<int>& multipliers);
  void DisableBonusHands();
  void DisableAllBonusHands();
  void EnableBonusHands();
  void SilentDealToBonusHands();
  void VisualiseBonusHandMultipliers();
  void DrawToBonusHands();
  void UpdateBonusHandDraw();
  void FinishBonusDrawingInstantly();
  void OnBonusDrawCard(const DealCardRequest& request);
  void RoyalFlushDealt_UpdateBonusRound(HandResultType result);
  int GetBonusWinnings();
  void JamDraw();
  void ResetBonusHandDrawChecks() { isCurrentlyDrawingToBonusHands = false; }
  bool IsCurrentlyDrawingToBonusHands() const { return isCurrentlyDrawingToBonusHands; }
  Engine::Routine WaitForBonusToSlideUpAndTotalWinnings();
  // Bonus hand i of the current award, nullptr past its end.
  JundrelBonusHand* BonusHand(int i) const;
  int BonusHandCount() const { return static_cast<int>(bonusHandInterfaces.size()); }

  void BeginDealing() override;
  bool ShouldDraw(int hand, int slot) override;
  void UpdateDraw() override;
  void FinishDrawingInstantly() override;
  void FinishDrawing() override;
  void OnStart() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  void HideOtherHands(int slot) override;
  void ShowOtherHands(int slot, const Card& card) override;

 protected:
  bool DrawsOnAfterLastHand() override;
  void DrawFinishedInstantly() override;

 private:
  JundrelPlayScreen* Screen();
  bool Hand0Holds(int slot) const;
  // The first slot from `from` on that hand 0 did not hold; 5 when none is left.
  int NextUnheldSlot(int from) const;
  void BeginBonusDraw();
  // Draws and evaluates every bonus card still to come, from NextHand and NextCard on.
  void FinishRemainingBonusCards();
  bool BonusShownNow() const;
};

// Starts the award on the way to waiting for the draw.
class JundrelGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Jundrel

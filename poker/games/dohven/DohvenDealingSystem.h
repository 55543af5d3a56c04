#pragma once
// DohvenDealingSystem: the deal of the doubled pay-multiplier game. One multiplier coin plays like the free game
// with Dohven's own bands. With two coins a draw multiplier is drawn beside the deal multiplier: the deal one is
// revealed on a dealt card, the draw one on one of hand 0's drawn places (the draw stops there with
// DohvenTriggerMultiplier until the reveal's HalvoryStartPimsell), and the hands are paid at their sum.
//
// Before the first card, hand 0's five coming cards are classified (DohvenRFPreCheck -> DohvenRFOnDeal): when a
// royal flush is coming, a deal multiplier above 1 becomes 20, or else the draw multiplier moves to the deal,
// since a dealt royal ends the round without a draw.
//
// Forcing (DohvenPickMultiplier, the test pick screen) only takes where forced outcomes are allowed, like the deal
// multiplier's, and a tracked round never uses a forced value.
#include <cstdint>

#include "poker/games/halvory/HalvoryDealingSystem.h"

namespace Games::Poker::Dohven {

class DohvenDealingSystem : public Games::Poker::Halvory::HalvoryDealingSystem {
 public:
  int32_t multiplyDraw = 0;      // 0: none
  int32_t multiplyDrawCard = 0;  // hand 0's place where the draw multiplier is revealed
  bool pauseDraw = false;
  bool RFOnDeal = false;  // the last pre-check found a royal flush coming (recorded only)

  // The band table of one multiplier: the multiplier of a roll of 0..1499.
  static int32_t MultiplierForRoll(int roll);

  void BeginDealing() override;
  void BeginDrawing() override;
  void UpdateDraw() override;
  void FinishDrawingInstantly() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnStartPimsell(bool ignored) override;
  void ResetMultiplier(float ignored) override;
  void PickMultiplier() override;
  // The timed and the instant deal are the free game's; before hand 0 is evaluated a royal's 20 is announced.
  void BeforeDealtHandEvaluated(int hand) override;

  int32_t GenerateMultiplier() { return MultiplierForRoll(GetRandom(kRollRange)); }
  void OnDohvenPickMultiplier(int forced);
  void OnRFOnDeal(bool royal);

 private:
  void Listen(bool add);
  // Hand 0's draw has reached the place of the draw multiplier's reveal.
  bool AtDrawReveal() const;
  void TriggerDrawReveal();
};

}  // namespace Games::Poker::Dohven

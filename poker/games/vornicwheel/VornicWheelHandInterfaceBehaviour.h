#pragma once
// VornicWheelHandInterfaceBehaviour: the view of a multiplier wheel hand. It shows the result in the result's
// colour and the win with the hand's multiplier ("3 x 10 = 30"), a wheel-spin mark on a hand whose result spins
// (or, dealt, would spin) the wheel at the full bet, and hides its result while its spin is pending. After a spin
// it flashes the won segment's picture; for a credit award its labels then take turns every 2 s between the wheel
// win ("1000 x 3 = 3000", "Wheel Win") and its own texts, in step with every other hand that won credits, until
// the next draw's evaluations or the next deal.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "poker/games/fendrix/FendrixHandInterface.h"

namespace Poker::VornicWheel {

class VornicWheelWheelWinIndicator;

class VornicWheelHandInterfaceBehaviour : public Fendrix::FendrixHandInterface {
 public:
  static constexpr float kAlternateSeconds = 2.0f;
  static constexpr const char* kWheelWinText = "Wheel Win";

  // ---- set in the scene
  Engine::Ref<Engine::Image> WheelSpinImage;
  Engine::Ref<VornicWheelWheelWinIndicator> WheelWinIndicator;

  // ---- state
  std::string savedWinText, savedWheelWinText, savedHandText;
  HandResultType CurrentFinalResult = HandResultType::Nothing;
  static std::vector<Engine::Ref<VornicWheelHandInterfaceBehaviour>> flashingIndicators;

  void HideHandIndicator() override;
  void Disable() override { BaseDisable(); }
  void Enable() override { BaseEnable(); }
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int pretend) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void SetCurrentBet(int bet) override { BaseSetCurrentBet(bet); }
  using Fendrix::FendrixHandInterface::SetCurrentBet;

  bool ShouldShowWheelSpin(HandResultType result);
  bool ShouldShowWheelSpinDeal();
  void SetCurrentWinIndicator(HandResultType result);
  void ShowWheelWinBadge(int32_t award);
  void ShowWheelWin(int32_t award);
  void StartWinIndicatorFlashing(int32_t award);

  static Engine::Routine QueueFlash(Engine::Ref<VornicWheelHandInterfaceBehaviour> view);
  static void AddToFlashers(Engine::Ref<VornicWheelHandInterfaceBehaviour> view);
  static Engine::Routine StartFlashing();
  static void SetFlashersState(bool on);
  static void ResetFlashers();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int HandMultiplier();
  bool MultipliersPermitted();
  std::string WinText(int amount);
  void SetSpinMark(bool shown);
  void ShowIndicatorInColour(HandResultType result);
};

}  // namespace Poker::VornicWheel

#pragma once
// StopLightBehaviour: the red-yellow-green hold-advice light of a poker game scene (one per scene, Instance).
//
// It is driven by the in-game bus while enabled: EnableStopLight / DisableStopLight (the bet reached or left the
// maximum), HideStopLight (every deal starts), DealMiniCard (each card dealt to hand 0; slots 0..4 in turn),
// CheckStopLightScenario (judge hand 0's hold), the three statistics displays, DrawBegins and the camera zoom.
// A judged hold goes out as VerifyStopLightScenario; the statistics grade it at once and call back CheckComplete
// (1 green, 2 yellow, anything else red) and ShowBestHolds. The answer is ReallyDraw, or the app-wide
// StopLightPreventsDraw (true) for a non-green hold that the player has not insisted on.
//
// Insisting: a non-green hold draws when Draw is pressed again with the same cards held (InsistValue counts the
// judged attempts). The count and the remembered holds start afresh at every deal, so a non-green hold of a new
// hand is always judged on its own, never waved through because it matches the last hand's holds.
//
// Without a view the lamps, small cards and labels are skipped; judging needs the view (its training-panel flag).
#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/round/StopLightScenario.h"

namespace Common::Stoplight {

class StopLightInterfaceBehaviour;

class StopLightBehaviour : public Engine::Behaviour {
 public:
  enum class StopLightState { None = 0, Off = 1, On = 2, Green = 3, Yellow = 4, Red = 5 };
  using Holds = std::array<bool, 5>;

  static StopLightBehaviour* Instance();

  // ---- set in the scene
  Engine::Ref<StopLightInterfaceBehaviour> Interface;
  bool StopOnNonGreen = true;  // a yellow or red hold blocks the draw
  bool bonusPaytable = true;   // judge with the paytable's bonus family

  int NextDealtCard = 0;
  bool bStopLightOn = true;        // the player's own switch
  bool bStopLightEnabled = false;  // the bet allows the light
  int InsistValue = 0;
  std::optional<Holds> LastHolds;
  std::optional<Holds> CurrentHolds;
  bool bZoomedIn = false;
  StopLightState CurrentState = StopLightState::None;

  virtual void Verify(StopLightScenario scenario);
  virtual void CheckScenario(const StopLightScenario& scenario);
  virtual void CheckComplete(int result);
  virtual bool IsStopLightEnabled() { return bStopLightEnabled; }

  // The state Off one frame later (the shell's state reset).
  void Reset();
  // Hides every lamp, shows the one of the state; On asks the statistics for their numbers.
  void SetState(StopLightState state);
  void OnButtonClicked();
  void OffButtonClicked();
  void ShowBestHolds(const Holds& best);
  static bool HoldsMatch(const Holds& a, const Holds& b) { return a == b; }

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void SwitchOn();
  void SwitchOff();
  void OnDealStarts();
  void OnMiniCard(const Poker::Card& card);
  void InsistenceCheck();
  Engine::Routine SetStoplightOff();
  StopLightInterfaceBehaviour* View() const;
};

// The light of a game without advice: every judged hold draws at once.
class NoStoplightBehaviour : public StopLightBehaviour {
 public:
  void CheckScenario(const StopLightScenario& scenario) override;
};

}  // namespace Common::Stoplight

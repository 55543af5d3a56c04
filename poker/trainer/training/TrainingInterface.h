#pragma once
// TrainingInterface: the training window of the game frame and the judge of every draw in training play.
//
// The round engine asks VerifyHandWithStoplight before each draw (in training play, hand 0 at the maximum bet,
// while StoplightEnabled): a best hold lights green and draws; any other hold lights yellow (second-best value)
// or red and is refused at the hand's first press of Draw, drawn at the second. The best hold shows on the five
// cards and the statistics count the first press only.
//
// The instance exists only while the window is enabled: with the window closed every draw goes on. Availability
// (on = the light is available and the bet is the maximum) decides whether the statistics, the light and the
// best hold show, and which prompt asks for what; it is refreshed when the window opens, on every onBetMax and on
// every bet change (UpdateBetPreviews): the betting systems raise onBetMax (true) only for a bet that carries a
// bonus bet, so on a table without one the maximum would never switch the trainer on.
#include <array>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/trainer/ui/TrainingTrafficLightController.h"

namespace Poker {
class Paytable;
}

namespace Common::Mother::Universal::Game::Training {

class TrainingStatsController;
class TrainingBestHoldController;

class TrainingInterface : public Engine::Behaviour {
 public:
  using Color = Common::Stoplight::TrainingTrafficLightController::Color;

  // ---- set in the scene
  Engine::Ref<TrainingStatsController> stats;
  Engine::Ref<Common::Stoplight::TrainingTrafficLightController> trafficLight;
  Engine::Ref<TrainingBestHoldController> bestHold;
  Engine::Ref<Engine::GameObject> betMaxNag;               // the light is available, the bet is not the maximum
  Engine::Ref<Engine::GameObject> stoplightUnavailableNag;  // the light is not available

  bool useBonusFamily = false;  // from the last EnableStopLight

  static TrainingInterface* _instance();
  // Whether the draw of hand 0's cards may go on; true without an enabled window.
  static bool VerifyHandWithStoplight(const Poker::HandSlots& cards);
  static bool StoplightAvailable();
  static bool StoplightEnabled();
  static void SetStoplightEnabled(bool enabled);
  static bool UseStoplight();
  static bool IsStoplightAvailable(const Poker::Paytable* paytable);
  static bool IsStoplightAvailableForActivePaytable();
  static void OnWindowEnabled();
  static void OnWindowDisabled() {}

  void OnOpen();
  void UpdateAvailability(bool available, bool betMax);
  void SetTrafficLight(Color color);
  static std::array<bool, 5> GetActualHoldPattern(std::span<const Poker::Card> cards);
  bool ProcessHand(std::span<const Poker::Card> cards);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void OnStateChanged(Poker::GameStateType state);
  void OnBetMax(bool betMax);
  Engine::EventHandle stateHandle_{};
  Engine::EventHandle betMaxHandle_{};
};

// TrainingModeWindowController: refreshes the training window whenever it opens.
class TrainingModeWindowController : public Engine::Behaviour {
 protected:
  void OnEnable() override { TrainingInterface::OnWindowEnabled(); }
};

}  // namespace Common::Mother::Universal::Game::Training

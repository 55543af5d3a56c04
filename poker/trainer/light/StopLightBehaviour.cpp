/*
 * Decides whether a press of Draw goes through, by having the held cards graded and turning the
 * grade into a lamp, a sound and a draw or a block. Two switches govern the lamps:
 * bStopLightEnabled follows the bus, bStopLightOn follows the view's callbacks. A check runs from
 * CheckScenario through Verify to a broadcast, and the grader answers through the callbacks put
 * into the scenario. InsistValue and the two remembered holds link one attempt to the next within
 * a hand.
 */
#include "poker/trainer/light/StopLightBehaviour.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"

namespace Common::Stoplight {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;

void ReallyDraw() { MessengerMessage<M::ReallyDraw>::Broadcast(0.0f); }
}  // namespace

StopLightBehaviour* StopLightBehaviour::Instance() { return Engine::InstanceSlot<StopLightBehaviour>::Get(); }

StopLightInterfaceBehaviour* StopLightBehaviour::View() const { return Interface.Get(); }

// ---- lifecycle

void StopLightBehaviour::Awake() {
  // A second light takes over only in a game scene run by itself (the full app keeps the first).
  if (Instance() == nullptr || !Poker::RoundServices::Get().IsFullApp()) {
    Engine::InstanceSlot<StopLightBehaviour>::Set(this);
  }
  // The view's toggle, its bet check and its paytable check all reach the light through these two
  // callbacks.
  if (StopLightInterfaceBehaviour* view = View()) {
    view->SetOnButtonClickedCallback([this] { OnButtonClicked(); });
    view->SetOffButtonClickedCallback([this] { OffButtonClicked(); });
  }
}

void StopLightBehaviour::OnDestroy() { Engine::InstanceSlot<StopLightBehaviour>::Release(this); }

void StopLightBehaviour::Listen(bool add) {
  using Poker::Wire;
  Wire<M::EnableStopLight>(add, {this, [this](const bool& useBonus) {
                                   bStopLightEnabled = true;
                                   bonusPaytable = useBonus;
                                   // Enabling does not override the player's switch: with
                                   // bStopLightOn false the lamps stay as they are.
                                   if (bStopLightOn) SwitchOn();
                                 }});
  Wire<M::DisableStopLight>(add, {this, [this](const float&) {
                                    bStopLightEnabled = false;
                                    SwitchOff();
                                  }});
  Wire<M::CheckStopLightScenario>(add, {this, [this](const StopLightScenario& s) { CheckScenario(s); }});
  Wire<M::HideStopLight>(add, {this, [this](const float&) { OnDealStarts(); }});
  Wire<M::DealMiniCard>(add, {this, [this](const Poker::Card& card) { OnMiniCard(card); }});
  Wire<M::DisplayStopLightHandsPlayed>(add, {this, [this](const int& n) {
                                               if (View()) View()->SetHandsPlayed(std::to_string(n));
                                             }});
  Wire<M::DisplayStopLightHandsCorrect>(add, {this, [this](const int& n) {
                                                if (View()) View()->SetHandsCorrect(std::to_string(n));
                                              }});
  Wire<M::DisplayStopLightCorrectPercentage>(add, {this, [this](const int& n) {
                                                     if (View()) View()->SetPercentageCorrect(std::to_string(n));
                                                   }});
  Wire<M::DrawBegins>(add, {this, [this](const float&) { InsistValue = 0; }});
  Wire<M::SollarinCameraZoomIn>(add, {this, [this](const bool&) { bZoomedIn = true; }});
  Wire<M::SollarinCameraZoomOut>(add, {this, [this](const bool&) { bZoomedIn = false; }});
}

// ---- states

void StopLightBehaviour::Reset() { StartRoutine(SetStoplightOff()); }

Engine::Routine StopLightBehaviour::SetStoplightOff() {
  co_await Engine::NextFrame();
  SetState(StopLightState::Off);
}

void StopLightBehaviour::SetState(StopLightState state) {
  StopLightInterfaceBehaviour* view = View();
  // Off stands for all three lamps here, so whichever was lit goes dark before the new one shows.
  // On has no lamp of its own and leaves them all dark.
  if (view) view->SetCurrentStopLightHidden(StopLightState::Off, true);
  CurrentState = state;
  if (state == StopLightState::On) MessengerMessage<M::RequestStopLightStats>::Broadcast(0.0f);
  if (view) view->SetCurrentStopLightHidden(state, false);
}

void StopLightBehaviour::SwitchOn() {
  SetState(StopLightState::On);
  // The next judged attempt counts as the first again, so it cannot pass as insisting.
  InsistValue = 0;
  if (View()) View()->UndimBacks();
}

void StopLightBehaviour::SwitchOff() {
  SetState(StopLightState::Off);
  if (StopLightInterfaceBehaviour* view = View()) {
    view->ShowBacks();
    view->DimBacks();
  }
}

void StopLightBehaviour::OnButtonClicked() {
  // The choice is stored even while the bet forbids the light, and EnableStopLight acts on it
  // later.
  bStopLightOn = true;
  if (bStopLightEnabled) SwitchOn();
}

void StopLightBehaviour::OffButtonClicked() {
  bStopLightOn = false;
  SwitchOff();
}

void StopLightBehaviour::OnDealStarts() {
  // A new hand is judged on its own: nothing insisted on the last hand carries over.
  InsistValue = 0;
  LastHolds.reset();
  CurrentHolds.reset();
  if (IsStopLightEnabled() && bStopLightOn) {
    SetState(StopLightState::On);
    if (View()) View()->HideLights();
  }
}

void StopLightBehaviour::OnMiniCard(const Poker::Card& card) {
  if (View()) View()->CardDealt(NextDealtCard, card);
  // Runs 0, 1, 2, 3, 4 and back to 0. A deal does not reset it, so the slots stay aligned only
  // with five messages per hand.
  NextDealtCard = (NextDealtCard + 1) % 5;
}

// ---- judging

void StopLightBehaviour::CheckScenario(const StopLightScenario& scenario) {
  StopLightInterfaceBehaviour* view = View();
  // If any of these conditions fails, the hold is not graded and the draw goes ahead at once.
  if (view != nullptr && view->UseStoplight() && view->stopLightActiveStatus &&
      view->StoplightAvailable(Poker::GameStateManagerBehaviour::GetActivePaytable())) {
    StopLightScenario judged = scenario;
    judged.SetUseBonus(bonusPaytable);
    // Replaces the scene's setting at each check that gets this far. While zoomed in, a non-green
    // hold still gets its lamp and sound but is not blocked.
    StopOnNonGreen = !bZoomedIn;
    if (IsStopLightEnabled()) {
      Verify(std::move(judged));
      return;
    }
  }
  ReallyDraw();
}

void StopLightBehaviour::Verify(StopLightScenario scenario) {
  ++InsistValue;
  // The shift must come before CurrentHolds is overwritten, or the comparison in InsistenceCheck
  // would match a hold with itself.
  LastHolds = CurrentHolds;
  CurrentHolds = scenario.GetCardsHeld();
  scenario.SetStopLightOn(bStopLightOn);
  // Both callbacks must be in place before the broadcast, because the grader may answer during it.
  // A hold is sent even with the player's switch off; CheckComplete then draws whatever the grade.
  scenario.SetReturnCallback([this](int result) { CheckComplete(result); });
  scenario.SetShowHoldsCallback([this](const Holds& best) { ShowBestHolds(best); });
  MessengerMessage<M::VerifyStopLightScenario>::Broadcast(scenario);
}

void StopLightBehaviour::CheckComplete(int result) {
  if (result == 1) {
    if (bStopLightOn) SetState(StopLightState::Green);
    ReallyDraw();
    return;
  }
  if (!bStopLightOn) {
    ReallyDraw();
    return;
  }
  SetState(result == 2 ? StopLightState::Yellow : StopLightState::Red);
  InsistenceCheck();
}

void StopLightBehaviour::InsistenceCheck() {
  // Holding A twice gives InsistValue 1 (blocked), then 2 with equal holds (draws). Holding A,
  // then B, gives 2 with different holds, so B is blocked once and draws on the third press if
  // still held.
  if (InsistValue > 1 && LastHolds && CurrentHolds && HoldsMatch(*LastHolds, *CurrentHolds)) {
    ReallyDraw();
    InsistValue = 0;
    return;
  }
  Poker::RoundServices::Get().PlayMissSound();
  if (StopOnNonGreen) {
    PublicMessengerMessage<P::StopLightPreventsDraw>::Broadcast(true);
  } else {
    ReallyDraw();
  }
}

void StopLightBehaviour::ShowBestHolds(const Holds& best) {
  // The advice appears only where a non-green hold would be blocked; a draw that goes ahead anyway
  // is not interrupted by it.
  if (bStopLightOn && StopOnNonGreen && View()) View()->ShowBestHolds(best);
}

void NoStoplightBehaviour::CheckScenario(const StopLightScenario& scenario) {
  (void)scenario;
  ReallyDraw();
}

}  // namespace Common::Stoplight

/*
 * Adds the Select Hands 10 button to the panel's connecting, testing, disabling, storing and
 * restoring of bet buttons. Each step lets the base class handle its own buttons and then treats
 * this one alike, except the button test, which sets all four itself. TakeControl has to receive
 * the button before ConnectBetButtons can wire it to the betting system.
 */
#include "poker/games/hobrenn/HobrennBettingSystemInterface.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBettingSystem.h"

namespace Poker::Hobrenn {

namespace {
using Manager = GameStateManagerBehaviour;

// Also false without a betting system, so code behind this test can use the pointer.
bool HandModel(BettingSystem* bets) { return bets != nullptr && bets->GetBetSystemType() == BetSystemType::Hands_Bet; }
}  // namespace

void HobrennBettingSystemInterface::ConnectBetButtons() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (!HandModel(bets)) return;
  BasicBetHandBettingSystemInterfaceBehaviour::ConnectBetButtons();
  if (auto* hobrenn = dynamic_cast<HobrennBettingSystem*>(bets)) hobrenn->SelectHands10ButtonAnnounced(selectHands10Button.Get());
}

bool HobrennBettingSystemInterface::TestBetButtons() {
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  Engine::Log::Info("Test Bet Buttons");
  const int credits = CountedCredits();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool served = HandModel(bets);
  if (served) {
    // One credit is enough for the step buttons: the betting system refuses a raise the credits do
    // not cover, and a wrap back down needs none.
    const bool any = credits >= 1;
    SetUsable(selectHandsButton.Get(), any);
    SetUsable(selectHands10Button.Get(), any);
    SetUsable(betPerHandButton.Get(), any);
    // With 25 hands and a top bet of 8, Bet Max needs 200 credits.
    SetUsable(betMaxButton.Get(), credits >= Manager::GetHandsAvailable() * bets->GetMaximumBetPerHand(true));
  }
  // Under another bet model the buttons are left alone and false is passed, whatever the credits.
  return ReportDealButton(served && credits < 1);
}

void HobrennBettingSystemInterface::DisableAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::DisableAllControls();
  SetUsable(selectHands10Button.Get(), false);
}

void HobrennBettingSystemInterface::StoreAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::StoreAllControls();
  // There is a single saved state, so store before disabling; otherwise the button is remembered
  // as off and RestoreAllControls leaves it off.
  SelectHands10ButtonState = Usable(selectHands10Button.Get());
}

void HobrennBettingSystemInterface::RestoreAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::RestoreAllControls();
  SetUsable(selectHands10Button.Get(), SelectHands10ButtonState);
}

void HobrennBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  // While a score response is awaited no button comes back, neither the base class's nor this one.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  BasicBetHandBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
  SetUsable(selectHands10Button.Get(), true);
}

void HobrennBettingSystemInterface::TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) {
  // The base class never sees this button, which is why each method above has to handle it
  // separately. Its label is not kept.
  if (control == BetControl::SelectHands10) {
    selectHands10Button = button;
    return;
  }
  BasicBetHandBettingSystemInterfaceBehaviour::TakeControl(control, button, label);
}

}  // namespace Poker::Hobrenn

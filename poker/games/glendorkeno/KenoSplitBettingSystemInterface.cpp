/*
 * Drives the keno bet buttons and labels from bus messages and works out which bet buttons and
 * Deal can be pressed. OnEnable and OnDisable wire and unwire the same handlers through Listen,
 * which keep kenoBet and kenoScreenOpen up to date. Those two fields decide whether the keno
 * buttons go away when the keno screen closes and whether TestBetButtons may enable Deal.
 */
#include "poker/games/glendorkeno/KenoSplitBettingSystemInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void KenoSplitBettingSystemInterface::OnEnable() {
  SplitBettingSystemInterfaceBehaviour::OnEnable();
  Listen(true);
}

void KenoSplitBettingSystemInterface::OnDisable() {
  Listen(false);
  SplitBettingSystemInterfaceBehaviour::OnDisable();
}

void KenoSplitBettingSystemInterface::Listen(bool add) {
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) {
                                        ShowKenoBetButtons(true);
                                        kenoScreenOpen = true;
                                      }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) {
                                         // A standing keno bet keeps its buttons in view after the
                                         // screen closes.
                                         if (kenoBet == 0) ShowKenoBetButtons(false);
                                         kenoScreenOpen = false;
                                       }});
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& bet) { kenoBet = bet; }});
  Wire<M::RollUpWinnings>(add, {this, [this](const WinningsInfo&) { ShowBetZeroLabel(false); }});
  Wire<M::ShowWinnings>(add, {this, [this](const int&) { ShowBetZeroLabel(false); }});
}

void KenoSplitBettingSystemInterface::ConnectBetButtons() {
  SplitBettingSystemInterfaceBehaviour::ConnectBetButtons();
  // Hands both toggles to the keno betting system; with another kind of betting system the cast
  // gives null and the toggles are just hidden below.
  if (auto* bets = dynamic_cast<KenoSplitBetBettingSystem*>(BettingSystem::GetInstance())) {
    bets->KenoBet5Announced(buttonKenoBet5.Get());
    bets->KenoBet10Announced(buttonKenoBet10.Get());
  }
  ShowPart(buttonKenoBet5, false);
  ShowPart(buttonKenoBet10, false);
  ShowPart(textKeno, false);
  ShowPart(textOr, false);
}

void KenoSplitBettingSystemInterface::ShowKenoBetButtons(bool show) {
  Engine::Log::Info("Show Keno Buttons");
  ShowPart(buttonKenoBet5, show);
  ShowPart(buttonKenoBet10, show);
  ShowPart(textKeno, show);
  ShowPart(textOr, show);
  // One-way: hiding the buttons does not bring the zero label back, which takes a call of
  // ShowBetZeroLabel.
  if (show) ShowPart(textBetZero, false);
}

void KenoSplitBettingSystemInterface::ShowBetZeroLabel(bool show) { ShowPart(textBetZero, show); }

void KenoSplitBettingSystemInterface::DeactivateAllBetButtons(float ignored) {
  SplitBettingSystemInterfaceBehaviour::DeactivateAllBetButtons(ignored);
  ShowKenoBetButtons(false);
}

bool KenoSplitBettingSystemInterface::TestBetButtons() {
  // Outside the wait for the deal nothing is changed or broadcast, and false tells the caller that
  // no deal is possible.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = Manager::GetCash();
  Engine::Log::Info("Cash:", credits);
  auto* bets = dynamic_cast<KenoSplitBetBettingSystem*>(BettingSystem::GetInstance());
  if (bets != nullptr) {
    const int hands = Manager::GetHandsAvailable();
    SetUsable(betOneButton.Get(), credits >= 1);
    SetUsable(betAllHandsButton.Get(), credits >= hands);
    // With a maximum of 5 per hand, no bonus, three hands and a KenoMaxBet of 10, this asks for 10
    // + 3 * 5 = 25 credits.
    SetUsable(betMaxButton.Get(), credits >= bets->KenoMaxBet + hands * (bets->MaximumBetPerHand + bets->BonusBetPerHand));
  }
  MessengerMessage<M::CreditsAreZero>::Broadcast(credits < 1);
  if (credits < Manager::GetTotalBet()) {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
    return false;
  }
  // Disabling Deal above ignores the keno screen, but enabling it waits until the screen is
  // closed. True is still answered while it is open, as the credits do cover the bet.
  if (!kenoScreenOpen) MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  return true;
}

}  // namespace Poker::GlendorKeno

/*
 * Gates the bet buttons on the round's state and the credits, and leaves the bets themselves to
 * the bet model. ConnectBetButtons passes on the buttons held at that moment, so one that arrives
 * through TakeControl later does not reach the model by that call. TestBetButtons adjusts single
 * buttons, while SetAll switches the three together and records it in btnsInteractable, which
 * TestBetButtons reads.
 */
#include "poker/games/pollandy/PollandyBettingSystemInterface.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBettingSystem.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void PollandyBettingSystemInterface::ConnectBetButtons() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  bets->BetOneButtonAnnounced(betOneButton.Get());
  bets->BetAllHandsButtonAnnounced(betAllHandsButton.Get());
  bets->BetMaxButtonAnnounced(betMaxButton.Get());
}

bool PollandyBettingSystemInterface::TestBetButtons() {
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = Manager::GetCash();
  Engine::Log::Info("Cash:", credits);
  const int hands = Manager::GetHandsAvailable();
  SetUsable(betAllHandsButton.Get(), credits >= hands);
  BettingSystem* bets = BettingSystem::GetInstance();
  // The full bet includes the bonus: at 5 + 5 on 3 hands, 3 * 10 = 30 credits.
  const int needed = hands * (bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0);
  // Short credits turn Bet Max off whatever the flag says. With 30 needed and 40 held, a panel
  // last switched by SetAll(false) leaves the button as it is.
  if (credits < needed || btnsInteractable) SetUsable(betMaxButton.Get(), credits >= needed);
  MessengerMessage<M::CreditsAreZero>::Broadcast(false);
  if (credits <= 0) {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
    return false;
  }
  // BetOne steps up from the present bets, so ZeroBet has to come first to land on a single
  // credit. That credit is covered, because credits of zero or less returned above.
  if (credits < Manager::GetTotalBet()) {
    if (auto* pollandy = dynamic_cast<PollandyBettingSystem*>(bets)) {
      pollandy->ZeroBet();
      pollandy->BetOne();
    }
    MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  }
  MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  return true;
}

void PollandyBettingSystemInterface::SetAll(bool usable) {
  SetUsable(betOneButton.Get(), usable);
  SetUsable(betAllHandsButton.Get(), usable);
  SetUsable(betMaxButton.Get(), usable);
  btnsInteractable = usable;
}

void PollandyBettingSystemInterface::DisableAllControls() {
  SetAll(false);
  Engine::Log::Info("DISABLING CONTROLS");
}

// Has to run before DisableAllControls; afterwards it would record the disabled states, and
// RestoreAllControls would bring those back.
void PollandyBettingSystemInterface::StoreAllControls() {
  BetOneButtonState = Usable(betOneButton.Get());
  BetAllButtonState = Usable(betAllHandsButton.Get());
  BetMaxButtonState = Usable(betMaxButton.Get());
}

// btnsInteractable stays as it was, so after DisableAllControls it remains false until
// SetAll(true) runs, even though buttons may be usable again.
void PollandyBettingSystemInterface::RestoreAllControls() {
  SetUsable(betOneButton.Get(), BetOneButtonState);
  SetUsable(betAllHandsButton.Get(), BetAllButtonState);
  SetUsable(betMaxButton.Get(), BetMaxButtonState);
  Engine::Log::Info("RESTORED CONTROLS");
}

// A request during a draw is deferred: the routine calls back here once the state is
// WaitingForDeal, so that call goes past this branch. While a score response is awaited the
// request is dropped, with no retry from here.
void PollandyBettingSystemInterface::ActivateAllBetButtons(float) {
  if (Manager::GetState() == GameStateType::Drawing) {
    StartRoutine(WaitForActivateBetButtons());
    return;
  }
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  SetAll(true);
}

void PollandyBettingSystemInterface::DeactivateAllBetButtons(float) { SetAll(false); }

Engine::Routine PollandyBettingSystemInterface::WaitForActivateBetButtons() {
  while (Manager::GetState() != GameStateType::WaitingForDeal) co_await Engine::Seconds(kActivateRecheckSeconds);
  ActivateAllBetButtons(0);
}

void PollandyBettingSystemInterface::TakeControl(BetControl control, Engine::Button* button, Engine::Text*) {
  switch (control) {
    case BetControl::BetOne: betOneButton = button; break;
    case BetControl::BetAllHands: betAllHandsButton = button; break;
    case BetControl::BetMax: betMaxButton = button; break;
    default: break;
  }
}

}  // namespace Poker::Pollandy

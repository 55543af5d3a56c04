/*
 * Adds a turbo speed and a full-bet reminder to the table screen. The reminder compares a total
 * bet with MaxTotalBet, which is worked out when the pay table is announced and is 0 before that.
 * New totals are compared as they arrive in the message, while the other checks ask the game state
 * manager for the current total.
 */
#include "poker/games/lutteram/LutteramPlayScreenInterface.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WinningsInfo.h"

namespace Poker::Lutteram {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// ---- speed -----------------------------------------------------------------------------------------------------

void LutteramPlayScreenInterface::SetSpeed(bool playClick) {
  PlayScreenInterfaceBehaviour::SetSpeed(playClick);
  // Runs after the base call so that it has the last word on the game speed, and only once the
  // initial speed is set.
  if (initialSpeedSet && speedLevel == kTurboLevel) Manager::SetGameSpeed(1, NonTurboSpeed);
}

void LutteramPlayScreenInterface::SetInitialSpeed() {
  PlayScreenInterfaceBehaviour::SetInitialSpeed();
  if (speedLevel == kTurboLevel) Manager::SetGameSpeed(1, NonTurboSpeed);
}

// ---- registration ----------------------------------------------------------------------------------------------

void LutteramPlayScreenInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
}

// These two are wired only between Enable and Disable, whereas the total-bet message follows
// Listen.
void LutteramPlayScreenInterface::ListenWhileEnabled(bool add) {
  Wire<M::AnnouncePayTable>(add, {this, [this](const float& f) { AnnouncePayTable(f); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
}

void LutteramPlayScreenInterface::Enable() { ListenWhileEnabled(true); }
void LutteramPlayScreenInterface::Disable() { ListenWhileEnabled(false); }

// ---- the full-bet reminder -------------------------------------------------------------------------------------

void LutteramPlayScreenInterface::ShowNag(bool shown) {
  if (Engine::GameObject* nag = betMaxNag.Get()) nag->SetActive(shown);
}

void LutteramPlayScreenInterface::AnnouncePayTable(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  // With a maximum of 5, a bonus of 5 and 5 hands this is (5 + 5) * 5 = 50; the bonus counts once
  // per hand.
  MaxTotalBet = (bets->MaximumBetPerHand + bets->BonusBetPerHand) * bets->GetNumberOfHandsAvailable();
  if (Engine::Text* message = betMaxMessage.Get()) message->text = "Play " + std::to_string(MaxTotalBet) + " CREDITS";
}

void LutteramPlayScreenInterface::SetTotalBet(int total) { ShowNag(total != MaxTotalBet); }

void LutteramPlayScreenInterface::CheckOnBetMaxNag() { ShowNag(Manager::GetTotalBet() != MaxTotalBet); }

void LutteramPlayScreenInterface::RollUpFinished(float) { CheckOnBetMaxNag(); }

void LutteramPlayScreenInterface::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void LutteramPlayScreenInterface::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  ShowNag(false);
}

void LutteramPlayScreenInterface::RollUpWinnings(const WinningsInfo& info) {
  // A round without a win leaves the reminder as it is.
  if (info.Win > 0) ShowNag(false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

}  // namespace Poker::Lutteram

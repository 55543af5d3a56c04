/*
 * Keeps a container visible while the total bet differs from the full bet. Messages wired on
 * enable lead either to CheckNagStatus, which compares maxBet with the manager's total, or
 * straight to hiding. OnPaytableSet has to run first to give maxBet its value.
 */
#include "poker/games/ossiric/HandBetNag.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Ossiric {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// One list serves both adding and removing, so a message added here is also removed on disable.
void HandBetNag::Listen(bool add) {
  Wire<M::NewTotalBet>(add, {this, [this](const int& bet) { SetTotalBet(bet); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { OnRollupComplete(f); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { OnUpdateBet(b); }});
}

// The announced amount is not used; CheckNagStatus reads the total from the manager.
void HandBetNag::SetTotalBet(int) {
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    CheckNagStatus();
  } else {
    SetNagEnabled(false);
  }
}

void HandBetNag::OnRollupComplete(float) { CheckNagStatus(); }
void HandBetNag::OnDeal(float) { SetNagEnabled(false); }
void HandBetNag::OnUpdateBet(bool) { CheckNagStatus(); }

void HandBetNag::OnPaytableSet(Paytable*) {
  const BettingSystem* bets = BettingSystem::GetInstance();
  const DealingSystem* dealer = DealingSystem::GetInstance();
  // Six credits a hand over three hands give 18. If either system is absent the result is 0, and a
  // total above 0 then counts as different. Visibility is not judged again here.
  maxBet = bets != nullptr && dealer != nullptr ? bets->GetMaximumBetPerHand(true) * dealer->HandCount() : 0;
  if (Engine::Text* text = label.Get()) text->text = "PLAY " + std::to_string(maxBet) + " CREDITS";
}

void HandBetNag::CheckNagStatus() { SetNagEnabled(maxBet != Manager::GetTotalBet()); }

void HandBetNag::SetNagEnabled(bool active) {
  if (Engine::GameObject* container = containerObject.Get()) container->SetActive(active);
}

}  // namespace Poker::Ossiric

#include "poker/games/morkesh/Morkesh_GameState.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

namespace Poker::Morkesh {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

bool Morkesh_GameState_preWaitingForDeal::InterceptGameState(GameStateType NextState) {
  return NextState == GameStateType::WaitingForDeal && Morkesh_BettingSystem::InBonusRound();
}

bool Morkesh_GameState_preWaitingForDeal::IsPlayingBonusHands() { return Morkesh_BettingSystem::InBonusRound(); }

int Morkesh_GameStateManagerBehaviour::GetHandsToDrawTo() {
  if (Morkesh_BettingSystem::InBonusRound()) {
    if (const Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance()) return dealer->GetMorkeshHandsToDrawTo();
  }
  return GameStateManagerBehaviour::GetHandsToDrawTo();
}

void Morkesh_BonusManager::OnEnable() { Listen(true); }
void Morkesh_BonusManager::OnDisable() { Listen(false); }

void Morkesh_BonusManager::Listen(bool add) {
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvaluationsBegin(b); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { onFinalEvaluationReceived(r); }});
}

void Morkesh_BonusManager::onEvaluationsBegin(bool) {
  resultIndex = 0;
  Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance();
  const int count = dealer != nullptr ? dealer->GetNumberOfHands() : 0;
  results.assign(static_cast<size_t>(count > 0 ? count : 0), HandResultType::Nothing);
}

void Morkesh_BonusManager::onFinalEvaluationReceived(HandResultType result) {
  if (resultIndex >= 0 && static_cast<size_t>(resultIndex) < results.size()) results[static_cast<size_t>(resultIndex)] = result;
  ++resultIndex;
}

}  // namespace Poker::Morkesh

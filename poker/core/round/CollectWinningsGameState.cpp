/*
 * Announces the round's win, then waits for a mark that either of two listeners sets and Update
 * turns into a state request. Finish removes the listeners, switches the jam and deal buttons off
 * and, for dev users, reports the round's winnings and cash.
 */
#include "poker/core/round/CollectWinningsGameState.h"

#include "backend/APIInterface.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

void CollectWinningsGameState::Begin() {
  // Both listeners go in before TotalWinnings is broadcast: with no roll-up, RollUpFinished can
  // come at once, and if it were missed the state would wait for a jam press.
  Listen<M::JamRollup>(&CollectWinningsGameState::OnJamRollup);
  Listen<M::RollUpFinished>(&CollectWinningsGameState::OnRollUpFinished);
  MessengerMessage<M::TotalWinnings>::Broadcast(0.0f);
  MessengerMessage<M::ResetPickedCards>::Broadcast(0.0f);
  MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
  MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
}

void CollectWinningsGameState::Update() {
  // The mark is never cleared, so the request repeats on each update until this state is left.
  if (finished_) GameStateManagerBehaviour::SetState(GameStateType::WaitingForDeal);
}

void CollectWinningsGameState::Finish() {
  StopListening<M::JamRollup>();
  StopListening<M::RollUpFinished>();
  MessengerMessage<M::SetJamButtonDisabled>::Broadcast(0.0f);
  MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
  if (Common::Core::API::APIInterface::GetUser().dev) {
    DealingSystem* dealer = DealingSystem::GetInstance();
    // Without a dealing system the winnings are reported as 0.
    RoundServices::Get().OnRollupComplete(dealer != nullptr ? dealer->GetGameWinnings(false) : 0,
                                          GameStateManagerBehaviour::GetCash());
  }
}

void CollectWinningsGameState::OnJamRollup(const bool&) { finished_ = true; }

void CollectWinningsGameState::OnRollUpFinished(const float&) { finished_ = true; }

}  // namespace Poker

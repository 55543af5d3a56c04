/*
 * Runs one deal through the dealing system: Begin broadcasts the resets of the last round's
 * winnings and results before dealing starts, Update moves the deal on once per frame, and Finish
 * closes it. For a developer account the balance at the start and the dealt hand at the end also
 * go to RoundServices. Without a dealing system the calls to it are skipped.
 */
#include "poker/core/round/DealingGameState.h"

#include "backend/APIInterface.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

using Common::Core::MessengerMessage;
using Common::Core::API::APIInterface;
using M = Common::Core::MessengerMessageType;

void DealingGameState::Begin() {
  if (APIInterface::GetUser().dev) RoundServices::Get().OnDeal(GameStateManagerBehaviour::GetCash());
  MessengerMessage<M::LookForNonBonusStopLight>::Broadcast(true);
  MessengerMessage<M::ZeroDealWinnings>::Broadcast(true);
  MessengerMessage<M::ZeroAllResults>::Broadcast(true);
  MessengerMessage<M::AnnounceHandsBet>::Broadcast(0.0f);
  GameStateManagerBehaviour::SetGameSpecificWinnings(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->BeginDealing();
}

void DealingGameState::Update() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->UpdateDeal();
}

void DealingGameState::Finish() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer != nullptr) dealer->FinishDealing();
  if (!APIInterface::GetUser().dev) return;
  // Takes the hand's place when there is no dealer or no hand 0, so OnDealt still runs, with empty
  // slots.
  static const HandSlots noCards{};
  const Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  BettingSystem* bets = BettingSystem::GetInstance();
  RoundServices& services = RoundServices::Get();
  services.OnDealt(hand0 != nullptr ? hand0->GetCards() : noCards, bets != nullptr ? bets->GetTotalBet() : 0,
                   GameStateManagerBehaviour::GetActivePaytable(), services.IsTrackingPlay());
}

void DealingGameState::SkipDrawing() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SkipDrawing();
}

}  // namespace Poker

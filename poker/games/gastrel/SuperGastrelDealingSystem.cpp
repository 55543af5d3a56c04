/*
 * Ends a round early on a royal flush, with the draw skipped and the royals marked as dealt before
 * the payment. Both entry points finish in PayRoyalNow, which reports hand 0's result and moves on
 * to collecting the winnings. HandIsUnbeatable gets there within the call,
 * TopAwardDealtWithPeekCard through a routine.
 */
#include "poker/games/gastrel/SuperGastrelDealingSystem.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::SuperGastrel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// Null when the current dealing system is of another class.
SuperGastrelDealingSystem* SuperGastrelDealingSystem::Instance() {
  return dynamic_cast<SuperGastrelDealingSystem*>(GetInstance());
}

void SuperGastrelDealingSystem::PayRoyalNow() {
  Hand* hand0 = GetHand(0);
  // Without a hand 0 the result passed on is Nothing, and the state still moves on.
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
}

void SuperGastrelDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  SkipDrawing();
  SetRoyalFlushesDealt(true);
  if (GameStateController* controller = GameStateController::GetInstance()) controller->InterceptGameState(GameStateType::Drawing);
  PayRoyalNow();
}

void SuperGastrelDealingSystem::TopAwardDealtWithPeekCard() {
  SkipDrawing();
  // Marked as a dealt royal: paid here, so the round's total shows at once instead of rolling up a second time.
  SetRoyalFlushesDealt(true);
  StartRoutine(PayPeekRoyal());
}

Engine::Routine SuperGastrelDealingSystem::PayPeekRoyal() {
  co_await Engine::EndOfFrame();
  PayRoyalNow();
}

}  // namespace Poker::SuperGastrel

/*
 * Lets the round's intercepts pass by default: while enabled it hears CustomGameStateBegins, asks
 * the virtual InterceptGameState, and on false broadcasts CustomGameStateEnds within the same
 * call. Awake and OnDestroy set and release the shared instance, separately from the listening.
 */
#include "poker/core/round/GameStateController.h"

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"

namespace Poker {

using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

GameStateController* GameStateController::GetInstance() { return Engine::InstanceSlot<GameStateController>::Get(); }

bool GameStateController::InterceptGameState(GameStateType) { return false; }
bool GameStateController::CanChangeGameMode() { return true; }
bool GameStateController::IsPlayingBonusHands() { return false; }

void GameStateController::Intercept(const GameStateType& t) {
  if (!InterceptGameState(t)) Continue(false);
}

void GameStateController::Continue() { Continue(false); }
void GameStateController::ContinueImmediately() { Continue(false); }
// The other two overloads end here, so this is the one place in the class that broadcasts the
// release.
void GameStateController::Continue(bool) { MessengerMessage<M::CustomGameStateEnds>::Broadcast(0.0f); }

void GameStateController::Awake() { Engine::InstanceSlot<GameStateController>::Set(this); }

void GameStateController::OnEnable() {
  MessengerMessage<M::CustomGameStateBegins>::AddListener({this, &GameStateController::Intercept});
}

void GameStateController::OnDisable() {
  MessengerMessage<M::CustomGameStateBegins>::RemoveListener({this, &GameStateController::Intercept});
}

void GameStateController::OnDestroy() { Engine::InstanceSlot<GameStateController>::Release(this); }

}  // namespace Poker

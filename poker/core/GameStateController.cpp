/*
 * Lets a game variant step into the round's state changes. While enabled, it answers
 * CustomGameStateBegins with CustomGameStateEnds, at once unless InterceptGameState claims the
 * state.
 */
#include "poker/core/GameStateController.h"

#include "engine/core/Statics.h"
#include "foundation/Messenger.h"

namespace Poker {

using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

namespace {
GameStateController* instance = nullptr;
const bool registered = Engine::Statics::Register([] { instance = nullptr; });
}  // namespace

GameStateController* GameStateController::GetInstance() { return instance; }

bool GameStateController::InterceptGameState(GameStateType) { return false; }
bool GameStateController::CanChangeGameMode() { return true; }
bool GameStateController::IsPlayingBonusHands() { return false; }

void GameStateController::Intercept(const GameStateType& t) {
  // An override that returns true takes over the state and must call one of the Continue forms
  // later, or the end is not announced from here.
  if (!InterceptGameState(t)) Continue(false);
}

void GameStateController::Continue() { Continue(false); }
void GameStateController::ContinueImmediately() { Continue(false); }
// The other forms lead here, and the flag is not read.
void GameStateController::Continue(bool) { MessengerMessage<M::CustomGameStateEnds>::Broadcast(0.0f); }

void GameStateController::Awake() { instance = this; }

void GameStateController::OnEnable() {
  MessengerMessage<M::CustomGameStateBegins>::AddListener({this, &GameStateController::Intercept});
}

void GameStateController::OnDisable() {
  MessengerMessage<M::CustomGameStateBegins>::RemoveListener({this, &GameStateController::Intercept});
}

void GameStateController::OnDestroy() {
  // A controller that woke later may hold the pointer by now and must keep it.
  if (instance == this) instance = nullptr;
}

}  // namespace Poker

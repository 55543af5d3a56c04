#include "poker/core/round/CustomGameState.h"

#include "backend/APIInterface.h"
#include "engine/io/Prefs.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundEnd.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

using Common::Core::MessengerMessage;
using Common::Core::MessengerMessageType;
using Common::Core::API::APIInterface;

void CustomGameState::Begin() {
  Listen<MessengerMessageType::CustomGameStateEnds>(&CustomGameState::BreakOut);
  MessengerMessage<MessengerMessageType::CustomGameStateBegins>::Broadcast(
      GameStateManagerBehaviour::GetPendingStateType());
}

bool CustomGameState::IsRoundEnd() const {
  return priorState == GameStateType::CollectWinnings &&
         GameStateManagerBehaviour::GetPendingStateType() == GameStateType::WaitingForDeal;
}

void CustomGameState::BreakOut(const float&) {
  if (IsRoundEnd()) Finish();
  StopListening<MessengerMessageType::CustomGameStateEnds>();
  GameStateManagerBehaviour::FinishCustomState();
}

void CustomGameState::Finish() {
  // A replaced intercept must not hear the release meant for the one that replaces it.
  StopListening<MessengerMessageType::CustomGameStateEnds>();
  // Replaced in the middle of a round, there is no finished round to post and Deal must stay off.
  if (!IsRoundEnd()) return;
  // A round end released while its score answer is awaited stays current; a request replacing it then finishes
  // it again, and the round must not reach the backend twice.
  if (roundEndFinished_) return;
  roundEndFinished_ = true;
  // The round's result is known and its features have run. Its stored state is saved before the post, which leaves
  // once that save has landed (APIInterface::SendRoundDetails): the answer may take seconds, and a kill meanwhile
  // must not take back a round the server is counting. The frame does not wait for the disk.
  RoundEnd::onResultKnown.Raise();
  Engine::Prefs::Save();
  SendDrawDetailsIfSessionValid();
  if (!APIInterface::AwaitingScoreResponse()) {
    MessengerMessage<MessengerMessageType::ActivateAllBetButtons>::Broadcast(0.0f);
    MessengerMessage<MessengerMessageType::EnableDealButton>::Broadcast(0.0f);
  }
}

void CustomGameState::SendDrawDetailsIfSessionValid() {
  RoundServices& shell = RoundServices::Get();
  if (!shell.HasGameUIController()) return;
  if (!shell.IsTrackingPlay()) return;
  if (!shell.IsOnlineMode()) return;
  if (!APIInterface::IsConnected()) return;
  if (APIInterface::GetUser().IsAnon()) return;
  if (!APIInterface::IsSessionValid()) return;
  APIInterface::SendRoundDetails();
}

}  // namespace Poker

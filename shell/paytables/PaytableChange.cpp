/*
 * Decides whether a paytable may change now and clears the table for the change; neither function
 * calls the other, so a caller asks Allowed before it runs ResetTable.
 */
#include "shell/paytables/PaytableChange.h"

#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "shell/frame/GameUIController.h"

namespace Common::Core::UI::PaytableChange {

using M = MessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;

bool Allowed() {
  const std::optional<bool> olderFrame = AppHooks::Call(AppHooks::shell.CanChangeGameMode, std::optional<bool>());
  // The older frame's answer wins when there is one: its false refuses even if the newer rule says
  // true. value_or still evaluates the newer rule each time.
  if (olderFrame.value_or(Frame::CanChangeGameMode())) return true;
  if (olderFrame.has_value()) {
    AppHooks::Call(AppHooks::shell.ShowFinishHandPrompt);
  } else {
    Frame::ShowFinishHandPrompt();
  }
  return false;
}

void ResetTable() {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::ResetAnyBetButtonPressed>::Broadcast(0.0f);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  MessengerMessage<M::ReplaceAllCardsInAllPacksAndShuffle>::Broadcast(0.0f);
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

}  // namespace Common::Core::UI::PaytableChange

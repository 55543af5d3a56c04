/*
 * Wires the two buttons on Awake, each only if the scene has set it. Both clicks end in the same
 * SetActive call; the watch click first passes the request to the players-club listener.
 */
#include "community/club/WatchRewardedAdPromptController.h"

#include "community/club/PlayersClubActionsListener.h"

namespace Common::PlayersClub::Universal {

void WatchRewardedAdPromptController::Awake() {
  if (auto* watch = watchAdBtn.Get()) watch->onClick.AddListener([this] { OnWatchClicked(); });
  if (auto* close = closeBtn.Get()) close->onClick.AddListener([this] { OnCloseClicked(); });
}

void WatchRewardedAdPromptController::OnWatchClicked() {
  PlayersClubActionsListener::RequestRewardedAd();
  SetActive(false, true);
}

void WatchRewardedAdPromptController::OnCloseClicked() { SetActive(false, true); }

}  // namespace Common::PlayersClub::Universal

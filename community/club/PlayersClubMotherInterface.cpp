/*
 * Connects a tab to the shared club data for as long as the tab is enabled.
 */
#include "community/club/PlayersClubMotherInterface.h"

#include "community/club/PlayersClubManager.h"

namespace Common::PlayersClub::Universal::Interface {

void PlayersClubMotherInterface::OnEnable() {
  updated_ = PlayersClubManager::onPlayersClubDataUpdated.Add(
      [this](const PlayersClubData& data) { OnPlayersClubDataUpdated(data); });
  // Data that was loaded before the tab opened may raise no further event, so it is passed in
  // directly.
  if (PlayersClubManager::ClubData) OnPlayersClubDataUpdated(*PlayersClubManager::ClubData);
}

void PlayersClubMotherInterface::OnDisable() { PlayersClubManager::onPlayersClubDataUpdated.Remove(updated_); }

void PlayersClubMotherInterface::OnPlayersClubDataDestroyed() { DataProcessed = false; }

}  // namespace Common::PlayersClub::Universal::Interface

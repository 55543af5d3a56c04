#pragma once
// PlayersClubUserDataInterface: the User tab: the player's points by source, the lifetime total, the redeemed
// points and the balance, once the user data is loaded.
#include "community/club/PlayersClubMotherInterface.h"

namespace Common::PlayersClub::Universal::Interface {

class PlayersClubUserDataInterface : public PlayersClubMotherInterface {
 public:
  void OnPlayersClubDataUpdated(const PlayersClubData& data) override;
  // Also writes "NaN" into every value.
  void OnPlayersClubDataDestroyed() override;
};

}  // namespace Common::PlayersClub::Universal::Interface

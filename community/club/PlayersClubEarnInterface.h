#pragma once
// PlayersClubEarnInterface: the Earn tab: the points each action earns, the day's video allowance, and the
// actions already done marked as such, once the earn and user data are loaded. OnEarnAction runs a row's action.
#include "community/club/PlayersClubMotherInterface.h"
#include "community/club/PlayersClubRows.h"

namespace Common::PlayersClub::Universal::Interface {

class PlayersClubEarnInterface : public PlayersClubMotherInterface {
 public:
  void OnPlayersClubDataUpdated(const PlayersClubData& data) override;

  // Play games: the hub's games view and the pop-up closes; refer: the referral pop-up; photo: the profile
  // picture pop-up; review: the review pop-up. Watching an ad is the row's RewardedAdButton's.
  static void OnEarnAction(EarnPointsTypes type);
};

}  // namespace Common::PlayersClub::Universal::Interface

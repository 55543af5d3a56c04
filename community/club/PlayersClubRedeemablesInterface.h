#pragma once
// PlayersClubRedeemablesInterface: the Redeem tab: one row per product of the redeem list (rows beyond the list
// hidden), each redeemable exactly when the balance covers its cost, once the list and the user data are loaded.
// NextRedeemable is the first product, in list order, the balance does not yet cover (all zero when none); it is
// process-wide and keeps its value after the pop-up closes.
#include <unordered_map>

#include "community/club/PlayersClubMotherInterface.h"
#include "community/club/PlayersClubRows.h"

namespace Common::PlayersClub::Universal::Interface {

class PlayersClubRedeemablesInterface : public PlayersClubMotherInterface {
 public:
  std::unordered_map<int, Engine::Ref<PlayersClubRedeemableItem>> indexedItems;
  static RedeemableData NextRedeemable;

  void OnPlayersClubDataUpdated(const PlayersClubData& data) override;

  static void RequestProductRedemption(const RedeemableData& data);
};

}  // namespace Common::PlayersClub::Universal::Interface

/*
 * Writes the loaded points into the tab's rows, finding each row by its type rather than by its
 * place in the list. After one successful fill, the DataProcessed flag turns further updates away
 * for as long as it stays set.
 */
#include "community/club/PlayersClubUserDataInterface.h"

#include "community/club/PlayersClubRows.h"
#include "engine/core/Str.h"
#include "engine/io/Invariant.h"

namespace Common::PlayersClub::Universal::Interface {

using Engine::Invariant;

void PlayersClubUserDataInterface::OnPlayersClubDataUpdated(const PlayersClubData& data) {
  if (DataProcessed || !data.UserData.success) return;
  const auto& user = data.UserData;
  // A type for which RowOf gives no row is skipped. Points of 12500 are shown as "12,500".
  auto value = [this](UserDataTypes type, int points) {
    if (auto* row = RowOf<PlayersClubUserDataItem>(type)) row->UpdateValue(Invariant::N0(points));
  };
  value(UserDataTypes::LifetimeFromPlay, user.pointsPlay);
  // This row carries two figures: the number of referrals in its name and the points they brought
  // as its value.
  if (auto* row = RowOf<PlayersClubUserDataItem>(UserDataTypes::Referrals))
    row->UpdateName("Referrals (" + Invariant::N0(user.referrals) + ")");
  value(UserDataTypes::Referrals, user.pointsRefer);
  value(UserDataTypes::OtherBonuses, user.pointsOther);
  value(UserDataTypes::LifetimeTotal, user.GetLifetimeTotal());
  value(UserDataTypes::Redeemed, user.redeemed);
  value(UserDataTypes::Balance, user.GetActiveBalance());
  DataProcessed = true;
}

void PlayersClubUserDataInterface::OnPlayersClubDataDestroyed() {
  PlayersClubMotherInterface::OnPlayersClubDataDestroyed();
  for (const auto& item : items)
    if (PlayersClubItem* row = item.Get()) row->UpdateValue("NaN");
}

}  // namespace Common::PlayersClub::Universal::Interface

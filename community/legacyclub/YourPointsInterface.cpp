/*
 * Writes the points record into the page's texts, replacing them whole on each call, and hooks up
 * the info note of the referrals button in Start.
 */
#include "community/legacyclub/YourPointsInterface.h"

#include "community/legacyclub/PageText.h"
#include "engine/io/Invariant.h"

namespace Common::Mother::Gamification {

void YourPointsInterface::Start() {
  if (Engine::Button* info = referralsInfoButton.Get())
    info->onClick.AddListener([this] { SetInfo("This is how many friends you've referred.", 256, 32, true); });
}

void YourPointsInterface::SetData(const ClubRecords::ClubData& data) {
  const ClubRecords::UserData user = data.GetUserData();
  using Engine::Invariant;
  PageText::Set(lifetimeFromPlayText, Invariant::N0(user.pointsPlay));
  // The count goes in the title and the points earned from it in the value beside it: 3 referrals
  // give "Referrals (3)".
  PageText::Set(referralsTitleText, Invariant::Format("Referrals ({0})", Invariant::N0(user.referrals)));
  PageText::Set(referralsValueText, Invariant::N0(user.pointsRefer));
  PageText::Set(otherBonusesText, Invariant::N0(user.pointsOther));
  PageText::Set(lifetimeTotalText, Invariant::N0(user.GetLifetimeTotal()));
  PageText::Set(redeemedText, Invariant::N0(user.redeemed));
  PageText::Set(balanceText, Invariant::N0(user.GetActiveBalance()));
}

}  // namespace Common::Mother::Gamification

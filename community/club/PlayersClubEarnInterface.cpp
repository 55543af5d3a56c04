/*
 * Fills the rows of the earn tab from the club data and carries out the action behind a row's
 * button. The base class passes the data in on enabling and on each later change; an update is
 * ignored until both the earn and the user record are loaded, and again once the rows are filled.
 * OnEarnAction is static and uses no view state, so it can run without the tab.
 */
#include "community/club/PlayersClubEarnInterface.h"

#include "community/CommunityHooks.h"
#include "community/club/PlayersClubController.h"
#include "community/club/ReferralInterface.h"
#include "engine/io/Invariant.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"

namespace Common::PlayersClub::Universal::Interface {

using Common::Community::CommunityHooks;
using Common::Core::AppHooks;
using Engine::Invariant;
using Loader = Common::Core::Loading::New::Loader;

void PlayersClubEarnInterface::OnPlayersClubDataUpdated(const PlayersClubData& data) {
  // Returning here leaves DataProcessed as it was, so a tab that got incomplete data tries again
  // at the next update.
  if (DataProcessed || !data.EarnData.success || !data.UserData.success) return;
  const auto& earn = data.EarnData;
  const auto& user = data.UserData;
  auto points = [](int value) { return Invariant::N0(value) + " points"; };
  if (auto* row = RowOf<PlayersClubEarnPointsItem>(EarnPointsTypes::ReferFriend)) row->UpdateValue(points(earn.referral));
  if (auto* row = RowOf<PlayersClubEarnPointsItem>(EarnPointsTypes::UploadPhoto)) {
    row->UpdateValue(points(earn.photo));
    row->SetCompleted(user.UpdatedPhoto());
  }
  if (auto* row = RowOf<PlayersClubEarnPointsItem>(EarnPointsTypes::LeaveReview)) {
    row->UpdateValue(points(earn.feedback));
    row->SetCompleted(user.LeftFeedback());
  }
  if (auto* row = RowOf<PlayersClubEarnPointsItem>(EarnPointsTypes::WatchAd)) {
    // With rewardedVideo 50, videoMax 5 and videos 2 the row reads "Watch an ad (2)" and "50
    // points, maximum of 250 per day", and it counts as completed from the fifth video on.
    row->UpdateName("Watch an ad (" + std::to_string(user.videos) + ")");
    row->UpdateValue(Invariant::N0(earn.rewardedVideo) + " points, maximum of " +
                     Invariant::N0(earn.videoMax * earn.rewardedVideo) + " per day");
    row->SetCompleted(data.AdsMaxed());
  }
  DataProcessed = true;
}

void PlayersClubEarnInterface::OnEarnAction(EarnPointsTypes type) {
  switch (type) {
    case EarnPointsTypes::PlayGames:
      AppHooks::Call(CommunityHooks::hub.OpenUniversalGamesTab);
      // There may be no controller instance; the games tab has been asked for by then, and just
      // the closing is skipped.
      if (PlayersClubController* club = PlayersClubController::_instance()) club->ClosePlayersClubPopUp();
      break;
    case EarnPointsTypes::ReferFriend:
    case EarnPointsTypes::FriendsPlay:
      Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClubReferral, false,
                                &Common::Core::AppUI::ReferralInterface::Show);
      break;
    case EarnPointsTypes::UploadPhoto:
      Loader::LoadAdditiveScene(Loader::AdditiveSceneType::ProfilePicture, false, {});
      break;
    case EarnPointsTypes::LeaveReview:
      Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Review, false,
                                [] { AppHooks::Call(CommunityHooks::popups.ShowReview); });
      break;
    case EarnPointsTypes::WatchAd:
      break;
  }
}

}  // namespace Common::PlayersClub::Universal::Interface

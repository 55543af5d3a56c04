/*
 * Fills the earn-points page from a club record and turns its clicks into popup hooks, info boxes
 * or a request for a video. Start binds the buttons, SetData writes rewards and done marks, and
 * SetRewardedAdAvailable sets whether the watch-ad buttons can be pressed. The hub's watch-ad
 * group is shown or hidden from both SetData and SetRewardedAdAvailable, so a change to its
 * condition concerns both. The handlers added in OnEnable capture this page and are taken off
 * again in OnDisable.
 */
#include "community/legacyclub/EarnPointsInterface.h"

#include "community/CommunityHooks.h"
#include "community/legacyclub/PageText.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Invariant.h"
#include "foundation/AppHooks.h"

namespace Common::Mother::Gamification {

using Common::Community::CommunityHooks;
using Common::Core::AppHooks;
using Engine::Invariant;

Engine::Event<int, const std::string&> EarnPointsInterface::OnUserFeedbackSubmitted;
Engine::Event<> EarnPointsInterface::OnRewardedVideoRequested;

namespace {
// Both events are static and belong to no page instance, so their handlers outlast any one page;
// the registered function empties them together.
const bool registered = Engine::Statics::Register([] {
  EarnPointsInterface::OnUserFeedbackSubmitted.Clear();
  EarnPointsInterface::OnRewardedVideoRequested.Clear();
});
}  // namespace

EarnPointsInterface* EarnPointsInterface::Instance() { return Engine::InstanceSlot<EarnPointsInterface>::Get(); }

// ---- lifecycle

bool EarnPointsInterface::RewardedAdAvailable() const {
  return AppHooks::Call(CommunityHooks::ads.IsRewardedAdAvailable, false);
}

// Reads the availability once directly, because the event reports only later changes. Both handles
// are kept, as OnDisable needs them to remove the handlers.
void EarnPointsInterface::OnEnable() {
  Engine::InstanceSlot<EarnPointsInterface>::Set(this);
  SetRewardedAdAvailable(RewardedAdAvailable());
  availability_ = CommunityHooks::onRewardedAdAvailabilityChanged.Add([this](bool a) { SetRewardedAdAvailable(a); });
  // The record itself is ignored here: new club data can change the manager's answer on the daily
  // maximum, so the group's visibility is worked out again.
  dataUpdated_ = PlayersClubManager::OnPlayersClubDataUpdated.Add(
      [this](const ClubRecords::ClubData&) { SetRewardedAdAvailable(RewardedAdAvailable()); });
}

void EarnPointsInterface::OnDisable() {
  CommunityHooks::onRewardedAdAvailabilityChanged.Remove(availability_);
  PlayersClubManager::OnPlayersClubDataUpdated.Remove(dataUpdated_);
  Engine::InstanceSlot<EarnPointsInterface>::Release(this);
}

void EarnPointsInterface::Start() {
  using PageText::SetListener;
  SetListener(playGamesButton, [this] { OnPlayGamesClicked(); });
  SetListener(referFriendButton, [this] { OnReferFriendClicked(); });
  SetListener(friendsPlayButton, [this] { OnFriendsPlayClicked(); });
  SetListener(uploadPhotoButton, [this] { OnUploadPhotoClicked(); });
  SetListener(leaveReviewButton, [this] { OnLeaveReviewClicked(); });
  SetListener(watchAdButton, [this] { OnWatchAdClicked(); });
  SetListener(playGamesInfoButton, [this] { OnPlayGamesInfoClicked(); });
  SetListener(referFriendInfoButton, [this] { OnReferFriendInfoClicked(); });
  SetListener(friendsPlayInfoButton, [this] { OnFriendsPlayInfoClicked(); });
  SetListener(watchAdInfoButton, [this] { OnWatchAdInfoClicked(); });
  // Until this assignment the ref is empty unless the scene filled it, and PageText skips an empty
  // ref. The availability is therefore applied once more at the end of Start, to reach the hub's
  // button too.
  menuWatchAdButton = motherWatchAdBtn;
  SetListener(menuWatchAdButton, [this] { OnWatchAdClicked(); });
  SetRewardedAdAvailable(RewardedAdAvailable());
}

// ---- availability and data

void EarnPointsInterface::SetRewardedAdAvailable(bool available) {
  Engine::Log::Info("Set Rewarded Ad Available: ", available ? "True" : "False");
  PageText::Usable(watchAdButton, available);
  PageText::Usable(menuWatchAdButton, available);
  PlayersClubManager* manager = PlayersClubManager::Instance();
  // Needs an available video, a manager, and a maximum not yet reached; without a manager the
  // group is hidden.
  PageText::Show(motherWatchAdGroup, available && manager && !manager->MaxRewardedAdsWatched());
}

// Works on a partly loaded record too: a reply that is missing reads as an empty one, so no
// presence checks are needed here.
void EarnPointsInterface::SetData(const ClubRecords::ClubData& data) {
  const ClubRecords::UserData user = data.GetUserData();
  const ClubRecords::EarnData earn = data.GetEarnData();
  PageText::Set(referFriendRewardText, Invariant::Format("{0} points", earn.referral));

  // Only the value 1 counts as done, for the photo as for the review; with any other value the
  // button stays and the done text is hidden.
  PageText::Show(uploadPhotoButton, user.photo != 1);
  PageText::Set(uploadPhotoRewardText, Invariant::Format("{0} points", earn.photo));
  PageText::Show(uploadPhotoDoneText, user.photo == 1);

  PageText::Set(leaveReviewRewardText, Invariant::Format("{0} points", earn.feedback));
  PageText::Usable(leaveReviewButton, user.feedback != 1);
  PageText::Show(leaveReviewButton, user.feedback != 1);
  PageText::Show(leaveReviewDoneText, user.feedback == 1);

  PageText::Set(watchAdTitleText, Invariant::Format("Watch an ad ({0})", user.videos));
  // The daily maximum is derived, not sent: with 50 points a video and a videoMax of 10, it reads
  // 500.
  PageText::Set(watchAdRewardText, Invariant::Format("{0} points, maximum of {1} points per day",
                                                     Invariant::N0(earn.rewardedVideo),
                                                     Invariant::N0(earn.rewardedVideo * earn.videoMax)));
  // With a videoMax of 5, a count of 4 still shows the button, while 5 swaps it for the done text.
  const bool videosLeft = user.videos < earn.videoMax;
  PageText::Show(watchAdButton, videosLeft);
  PageText::Show(watchAdDoneText, !videosLeft);
  // With no videos left the group is not touched here; SetRewardedAdAvailable hides it once the
  // manager reports the maximum.
  if (videosLeft) {
    PageText::Show(motherWatchAdGroup, RewardedAdAvailable());
  } else {
    PageText::Set(watchAdDoneText, "Completed");
  }
}

// ---- buttons

void EarnPointsInterface::OnPlayGamesClicked() { AppHooks::Call(CommunityHooks::popups.OpenGamesTab); }

void EarnPointsInterface::OnReferFriendClicked() { AppHooks::Call(CommunityHooks::popups.ShowReferral); }

void EarnPointsInterface::OnFriendsPlayClicked() { AppHooks::Call(CommunityHooks::popups.ShowReferral); }

// The crop object has to be active before the picker opens, so the picker is left to a routine
// that waits for the end of the frame. Without a crop object the click does nothing.
void EarnPointsInterface::OnUploadPhotoClicked() {
  Engine::GameObject* crop = cropManagerTransform.Get();
  if (!crop) return;
  crop->SetActive(true);
  StartRoutine(WaitForEndOfFrame());
}

Engine::Routine EarnPointsInterface::WaitForEndOfFrame() {
  co_await Engine::EndOfFrame();
  AppHooks::Call(AppHooks::hub.OpenProfilePhotoPicker);
}

void EarnPointsInterface::OnLeaveReviewClicked() { AppHooks::Call(CommunityHooks::popups.ShowReview); }

// Disables the hub's button at once, so it can't ask again while this request is pending. The next
// SetRewardedAdAvailable(true), from an availability change or new club data, enables it again.
void EarnPointsInterface::OnWatchAdClicked() {
  PageText::Usable(menuWatchAdButton, false);
  OnRewardedVideoRequested.Raise();
}

void EarnPointsInterface::OnPlayGamesInfoClicked() { SetInfo(kPlayGamesInfo, 512, 48, true); }
void EarnPointsInterface::OnReferFriendInfoClicked() { SetInfo(kReferFriendInfo, 512, 64, true); }
void EarnPointsInterface::OnFriendsPlayInfoClicked() { SetInfo(kFriendsPlayInfo, 512, 32, true); }
void EarnPointsInterface::OnWatchAdInfoClicked() { SetInfo(kWatchAdInfo, 512, 32, true); }

}  // namespace Common::Mother::Gamification

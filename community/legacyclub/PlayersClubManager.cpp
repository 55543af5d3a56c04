/*
 * Holds the current user's club record and changes it in two ways: a fetch replaces it whole, and
 * a confirmed photo, review, video or redemption edits its user data in place. Triggers come in
 * through the subscriptions made in OnEnable; results leave through the static events. A credit
 * copies the user data, changes the copy, writes it back, shows the reward and then announces the
 * record. Backend callbacks hold a Ref and the login generation, and check both before they touch
 * the record.
 */
#include "community/legacyclub/PlayersClubManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "foundation/AppHooks.h"
#include "community/legacyclub/EarnPointsInterface.h"
#include "community/legacyclub/PlayersClubAPI.h"
#include "community/legacyclub/RedeemPointsInterface.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Invariant.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/loading/Loader.h"

namespace Common::Mother::Gamification {

using Common::Community::CommunityHooks;
using Common::Core::AppHooks;
using Common::Core::API::APIInterface;
using Common::Core::API::LoginResponse;
using Common::Core::API::Persistence;
using Common::Core::AppUI::AlertPanel;
using Common::Core::API::UserAPI;
using Common::Core::Loading::New::Loader;

PlayersClubManager::PlayersClubDataUpdatedDelegate PlayersClubManager::OnPlayersClubDataUpdated;
PlayersClubManager::PlayersClubCacheUpdatedDelegate PlayersClubManager::OnPlayersClubCacheUpdated;
Engine::Event<> PlayersClubManager::onUserImageUploaded;
Engine::Event<int> PlayersClubManager::onUserFeedbackSubmitted;
Engine::Event<> PlayersClubManager::onRewardedVideoWatched;
Engine::Event<const std::string&> PlayersClubManager::onProductRedeemed;

namespace {

// The events are static and belong to no single component, so their listeners are dropped here and
// not in OnDestroy.
const bool registered = Engine::Statics::Register([] {
  PlayersClubManager::OnPlayersClubDataUpdated.Clear();
  PlayersClubManager::OnPlayersClubCacheUpdated.Clear();
  PlayersClubManager::onUserImageUploaded.Clear();
  PlayersClubManager::onUserFeedbackSubmitted.Clear();
  PlayersClubManager::onRewardedVideoWatched.Clear();
  PlayersClubManager::onProductRedeemed.Clear();
});

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Points(int points) { return Engine::Invariant::N0(points) + " points"; }

}  // namespace

// An id without a case, 3 for example, gives an empty image name, which is passed on to the reward
// pop-up as it is. Id 4 gives goldImg30.
std::string RewardImageForProduct(const ClubRecords::EarnData& earn, int productId) {
  switch (productId) {
    case 1: return earn.goldImg2;
    case 2: return earn.goldImg5;
    case 4: return earn.goldImg30;
    case 5: return earn.goldImg70;
    default: return {};
  }
}

// ---- queries

PlayersClubManager* PlayersClubManager::Instance() { return Engine::InstanceSlot<PlayersClubManager>::Get(); }

// False covers three states: no manager, no record, and a record that isn't marked available.
bool PlayersClubManager::IsAvailable() {
  PlayersClubManager* manager = Instance();
  return manager && manager->clubData && manager->clubData->isAvailable;
}

bool PlayersClubManager::HasReviewed() {
  PlayersClubManager* manager = Instance();
  // Without a manager or a record the answer is false as well, so false doesn't prove that the
  // user has yet to review.
  return manager && manager->clubData && manager->clubData->GetUserData().feedback == 1;
}

bool PlayersClubManager::WatchingAd() { return Instance() && Instance()->watchingAd; }

void PlayersClubManager::RequestClubData() {
  if (PlayersClubManager* manager = Instance()) manager->RequestClubData_Internal();
}

void PlayersClubManager::RequestRewardedVideo() {
  if (PlayersClubManager* manager = Instance()) manager->OnRewardedVideoRequested();
}

// Loading and saving both build their key here, which keeps them on the same entry; id 42 gives
// QV_PlayersClubData_42.
std::string PlayersClubManager::StoredKey(int qvid) { return Engine::Invariant::Format(kStoredKeyPattern, qvid); }

bool PlayersClubManager::MaxRewardedAdsWatched() const {
  if (!clubData) return true;
  // With a videoMax of 5, a count of 4 leaves one video and a count of 5 leaves none.
  return clubData->GetUserData().videos >= clubData->GetEarnData().videoMax;
}

// ---- lifecycle

void PlayersClubManager::Awake() { Engine::InstanceSlot<PlayersClubManager>::Set(this); }

void PlayersClubManager::OnDestroy() { Engine::InstanceSlot<PlayersClubManager>::Release(this); }

// OnDisable hands back each handle stored here. A subscription left out there would keep calling a
// disabled component, and would call it twice after the next OnEnable.
void PlayersClubManager::OnEnable() {
  loginWatch_.Start([this] { OnUserLoggedIn(); }, [this] { OnUserLoggedOut(); });
  imageUploaded_ = UserAPI::onUserImageUploaded.Add([this](bool success) { OnUserImageUploaded(success); });
  // The side bar's and the in-game frame's review events are never raised; the earn page's is the one.
  feedback_ = EarnPointsInterface::OnUserFeedbackSubmitted.Add(
      [this](int stars, const std::string& comment) { OnUserFeedbackSubmitted(stars, comment); });
  videoRequested_ = EarnPointsInterface::OnRewardedVideoRequested.Add([this] { OnRewardedVideoRequested(); });
  redeemRequested_ = RedeemPointsInterface::OnRequestProductRedeem.Add(
      [this](int id, const std::string& name, int cost) { OnRequestProductRedeem(id, name, cost); });
  loadingComplete_ = Loader::OnLoadingComplete.Add([this] { OnSceneLoadComplete(); });
  pause_ = Engine::Application::pauseChanged().Add([this](bool paused) { OnApplicationPause(paused); });
}

void PlayersClubManager::OnDisable() {
  loginWatch_.Stop();
  UserAPI::onUserImageUploaded.Remove(imageUploaded_);
  EarnPointsInterface::OnUserFeedbackSubmitted.Remove(feedback_);
  EarnPointsInterface::OnRewardedVideoRequested.Remove(videoRequested_);
  RedeemPointsInterface::OnRequestProductRedeem.Remove(redeemRequested_);
  Loader::OnLoadingComplete.Remove(loadingComplete_);
  Engine::Application::pauseChanged().Remove(pause_);
}

void PlayersClubManager::OnApplicationPause(bool paused) {
  // Coming back to the app doesn't lower the flag; the login and logout handlers do. Until then
  // RequestClubData_Internal goes no further than the stored copy.
  if (paused) appWasPaused = true;
}

// ---- the record

void PlayersClubManager::Announce() { OnPlayersClubDataUpdated.Raise(clubData ? *clubData : ClubData{}); }

// Replaces the live record even when nothing is stored for the user. An empty record then takes
// its place, so clubData holds a value after this call and the pages are told either way.
void PlayersClubManager::LoadClubData(int qvid) {
  const std::string key = StoredKey(qvid);
  std::optional<ClubData> stored;
  // If FromJson yields nothing, the outcome is the same empty record as for a missing key.
  if (Engine::Prefs::HasKey(key)) stored = ClubData::FromJson(Engine::Prefs::GetString(key));
  clubData = stored.value_or(ClubData{});
  Announce();
}

void PlayersClubManager::SaveClubData(int qvid) {
  if (!clubData) return;
  // The mark goes on the stored copy: the live record is the fetch's answer and stays as it came.
  ClubData stored = *clubData;
  stored.SetCached();
  Engine::Prefs::SetString(StoredKey(qvid), stored.ToJson());
  Engine::Prefs::Save();
}

void PlayersClubManager::RequestClubData_Internal() {
  // Comes before the checks, so a refused fetch still leaves the pages with this user's stored
  // copy.
  LoadClubData(APIInterface::GetUser().qvid);
  const LoginResponse& login = Persistence::Login();
  const bool valid = APIInterface::UserValid();
  const bool connected = APIInterface::IsConnected();
  // One of these four conditions is enough to stop the fetch. The warning prints them all, so the
  // log shows which one it was.
  if (!valid || !connected || watchingAd || appWasPaused) {
    Engine::Log::Warning("Players Club data could not be requested. User Valid? ", TrueFalse(valid),
                         "  Connected? ", TrueFalse(connected), " Watching Ad ? ", TrueFalse(watchingAd),
                         " App Paused? ", TrueFalse(appWasPaused));
    return;
  }
  // Raised before the request goes out, so that OnUserLoggedIn and WaitForEndOfFrame turn away a
  // second trigger. The accepted answer or a logout lowers it.
  playersClubDataRequested = true;
  // login is bound by reference, so the id is copied for the callback. The record is then stored
  // under the id it was fetched for, whatever the login holds by that time.
  const int qvid = login.qvid;
  PlayersClubAPI::RequestClubData(
      qvid, login.token, false,
      [self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_, qvid](ClubData record) {
        PlayersClubManager* manager = self.Get();
        // A dropped answer leaves playersClubDataRequested alone: the logout has lowered it
        // already, and a newer fetch may have raised it again.
        if (!manager || generation != manager->loginGeneration_) return;
        // The dev mark comes from the local user and not from the answer. It is set before the
        // move, so the announced record and the stored one both carry it.
        record.isDevAccount = APIInterface::GetUser().dev;
        manager->clubData = std::move(record);
        const ClubRecords::AchievementData achievements = manager->clubData->GetAchievementData();
        // The pictures travel by their own event, apart from the record. With no achievements no
        // picture request is sent, and the cache event isn't raised from here.
        if (!achievements.items.empty())
          PlayersClubAPI::RequestImageCache(achievements.GetURLs(),
                                            [](ImageCache cache) { OnPlayersClubCacheUpdated.Raise(cache); });
        manager->Announce();
        // Lowered after the announcement, so listeners called by Announce still find the fetch
        // marked as running. The write to the settings comes last and doesn't hold up the pages.
        manager->playersClubDataRequested = false;
        manager->SaveClubData(qvid);
      });
}

// ---- logins and loads

void PlayersClubManager::OnUserLoggedIn() {
  Engine::Log::Info("User Logged In - request data? ", TrueFalse(!playersClubDataRequested));
  // A fetch already under way will bring the record, so this login adds none. A logout lowers the
  // flag, so the login that follows it gets through.
  if (playersClubDataRequested) return;
  appWasPaused = false;
  RequestClubData_Internal();
}

void PlayersClubManager::OnUserLoggedOut() {
  // An answer asked for under generation 3 now finds 4 and is dropped. Its callback returns before
  // it reaches the flags, which is why they have to be reset here.
  ++loginGeneration_;
  playersClubDataRequested = false;
  watchingAd = false;
  appWasPaused = false;
  // Without a record the credit handlers and the redeem request return early. Listeners get an
  // empty record, so the pages don't have to keep the last user's numbers.
  clubData.reset();
  OnPlayersClubDataUpdated.Raise(ClubData{});
}

void PlayersClubManager::OnSceneLoadComplete() {
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  if (!scene) return;
  std::string name = scene->name();
  // The match ignores case and position: "MotherHub" becomes "motherhub" and passes. The byte is
  // taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.find("mother") == std::string::npos) return;
  StartRoutine(WaitForEndOfFrame());
}

Engine::Routine PlayersClubManager::WaitForEndOfFrame() {
  co_await Engine::EndOfFrame();
  // Tested after the wait, since a login during the loading frame may have started the fetch
  // already.
  if (playersClubDataRequested) co_return;
  Engine::Log::Info("Request ClubData on mother load");
  RequestClubData_Internal();
}

// ---- credits

void PlayersClubManager::ShowReward(const std::string& reward, const std::string& reason, const std::string& image) {
  AppHooks::Call(CommunityHooks::popups.ShowReward, false, reward, reason, image);
}

void PlayersClubManager::OnUserImageUploaded(bool success) {
  if (!clubData) return;
  ClubRecords::UserData user = clubData->GetUserData();
  // photo becomes 1 with the first credit, so a later upload, like a failed one, adds no points
  // and raises no event.
  if (user.photo == 1 || !success) return;
  const ClubRecords::EarnData earn = clubData->GetEarnData();
  user.photo = 1;
  // With 650 other points and a photo reward of 250 the total becomes 900. The sum lives in the
  // live record: this handler doesn't store it, and the next fetch replaces the whole record.
  user.pointsOther += earn.photo;
  clubData->userData = user;
  ShowReward(Points(earn.photo), "for uploading your first photo.", earn.photoImg);
  Announce();
  onUserImageUploaded.Raise();
}

void PlayersClubManager::OnUserFeedbackSubmitted(int stars, const std::string& comment) {
  // A guest's review earns nothing and isn't sent to the backend, but listeners still hear that it
  // was submitted.
  if (!APIInterface::IsUserLoggedIn()) {
    onUserFeedbackSubmitted.Raise(stars);
    return;
  }
  const LoginResponse& login = Persistence::Login();
  // Without a record there is nothing to credit the review to.
  if (!clubData || clubData->GetUserData().feedback == 1 || !APIInterface::UserValid()) return;
  PlayersClubAPI::RecordFeedback(
      login.qvid, login.token, stars, comment,
      [self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_, stars](
          ClubRecords::RecordResponse response) {
        PlayersClubManager* manager = self.Get();
        if (!manager || generation != manager->loginGeneration_ || !response.success || !manager->clubData) return;
        // Read from the manager again and not captured with the request, because a fetch may have
        // replaced the record while the answer was on its way.
        ClubRecords::UserData user = manager->clubData->GetUserData();
        const ClubRecords::EarnData earn = manager->clubData->GetEarnData();
        user.feedback = 1;
        user.pointsOther += earn.feedback;
        manager->clubData->userData = user;
        ShowReward(Points(earn.feedback), "for submitting your review.", earn.feedbackImg);
        manager->Announce();
        onUserFeedbackSubmitted.Raise(stars);
      });
}

// ---- rewarded videos

void PlayersClubManager::OnRewardedVideoRequested() {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("On Rewarded Video Requested");
  // Holds back club fetches until the video is recorded, closed or failed, or the user logs out.
  watchingAd = true;
}

void PlayersClubManager::OnRewardedVideoWatched() {
  // The work runs later from the dispatcher and not inside the caller's call. The component may be
  // gone by then, so the Ref is tested first; the closed and failed handlers do the same.
  Engine::Dispatcher::Post([self = Engine::Ref<PlayersClubManager>(this)] {
    if (PlayersClubManager* manager = self.Get()) manager->SendRewardedAdRecord();
  });
}

void PlayersClubManager::SendRewardedAdRecord() {
  if (!clubData || MaxRewardedAdsWatched()) {
    // At the limit no request goes out, but the flag must still fall, or the fetches would stay
    // blocked.
    watchingAd = false;
    return;
  }
  const LoginResponse& login = Persistence::Login();
  // No request, no answer: the video has ended all the same.
  if (!APIInterface::UserValid()) {
    watchingAd = false;
    return;
  }
  PlayersClubAPI::RecordAdReward(
      login.qvid, login.token,
      [self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_](ClubRecords::RecordResponse response) {
        PlayersClubManager* manager = self.Get();
        if (!manager || generation != manager->loginGeneration_) return;
        if (response.success && manager->clubData) {
          ClubRecords::UserData user = manager->clubData->GetUserData();
          const ClubRecords::EarnData earn = manager->clubData->GetEarnData();
          // A count of 2 becomes 3, and with a reward of 25 the other points go from 650 to 675.
          // The new count is what MaxRewardedAdsWatched compares next time.
          user.videos += 1;
          user.pointsOther += earn.rewardedVideo;
          manager->clubData->userData = user;
          ShowReward(Points(earn.rewardedVideo), "for watching a rewarded video ad.", earn.rewardedVideoImg);
          manager->Announce();
          onRewardedVideoWatched.Raise();
        }
        // Stands outside the success branch, so a refused answer ends the video too.
        manager->watchingAd = false;
      });
}

void PlayersClubManager::OnRewardedVideoClosed() {
  Engine::Dispatcher::Post([self = Engine::Ref<PlayersClubManager>(this)] {
    // This may run before or after the answer to the ad record. Both only set the flag to false,
    // so their order doesn't matter.
    if (PlayersClubManager* manager = self.Get()) manager->watchingAd = false;
  });
}

void PlayersClubManager::OnRewardedVideoFailed() {
  Engine::Dispatcher::Post([self = Engine::Ref<PlayersClubManager>(this)] {
    PlayersClubManager* manager = self.Get();
    if (!manager) return;
    AlertPanel::ShowAlert("Rewarded Ad could not be loaded, please try again later.", false, false);
    manager->watchingAd = false;
  });
}

// ---- redeeming

void PlayersClubManager::OnRequestProductRedeem(int productId, const std::string& name, int cost) {
  // A balance equal to the cost is enough: 5000 buys an item for 5000, while one for 5001 is
  // turned down without a pop-up.
  if (!clubData || cost > clubData->GetUserData().GetActiveBalance()) return;
  const Engine::Ref<PlayersClubManager> self(this);
  // The first callback redeems. The second changes nothing and announces the present record again,
  // so the pages can redraw from it. Both may run long after this call has returned, so name is
  // captured as a copy and the manager through a Ref.
  AppHooks::Call(
      CommunityHooks::popups.ShowRedeem, false, name, cost,
      std::function<void()>([self, productId, name, cost] {
        if (PlayersClubManager* manager = self.Get()) manager->Redeem(productId, name, cost);
      }),
      std::function<void()>([self] {
        if (PlayersClubManager* manager = self.Get()) manager->Announce();
      }));
}

void PlayersClubManager::Redeem(int productId, const std::string& name, int cost) {
  const LoginResponse& login = Persistence::Login();
  // The login is tested here again because it may have ended while the pop-up was open.
  if (!APIInterface::UserValid()) return;
  PlayersClubAPI::RedeemProduct(
      login.qvid, login.token, productId,
      [self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_, productId, name,
       cost](ClubRecords::RedeemResponse response) {
        PlayersClubManager* manager = self.Get();
        if (!manager || generation != manager->loginGeneration_ || !response.success || !manager->clubData) return;
        ClubRecords::UserData user = manager->clubData->GetUserData();
        // The cost is booked on redeemed and the earned points stay as they are: 4000 redeemed
        // plus a cost of 5000 gives 9000.
        user.redeemed += cost;
        manager->clubData->userData = user;
        // Unlike the point credits, this shows the product's name as the reward and the backend's
        // goldStr as the reason.
        ShowReward(name, response.goldStr, RewardImageForProduct(manager->clubData->GetEarnData(), productId));
        manager->Announce();
        onProductRedeemed.Raise(name);
        UserAPI::PostUserDetailsRequest();
      });
}

}  // namespace Common::Mother::Gamification

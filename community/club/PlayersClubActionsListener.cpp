#include "community/club/PlayersClubActionsListener.h"

#include <string>
#include <utility>

#include "backend/APIInterface.h"
#include "backend/FirebaseListener.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "community/ads/AdManager.h"
#include "community/club/PlayersClubAPI_New.h"
#include "community/club/PlayersClubManager.h"
#include "community/club/RedeemInterface.h"
#include "community/club/RewardInterface.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "engine/core/Log.h"
#include "engine/io/Invariant.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"

namespace Common::PlayersClub::Universal {

using Common::Core::API::APIInterface;
using Common::Firebase::FirebaseListener;
using Loader = Common::Core::Loading::New::Loader;
using Common::Core::AppUI::RedeemInterface;
using Common::Core::AppUI::RewardInterface;

namespace {

PlayersClubData& Data() {
  if (!PlayersClubManager::ClubData) PlayersClubManager::ClubData = PlayersClubData{};
  return *PlayersClubManager::ClubData;
}

std::string Points(int points) { return Engine::Invariant::N0(points) + " points"; }

// The user and earn data are loaded; else the line the actions log, and false.
bool DataLoaded() {
  const PlayersClubData& data = Data();
  if (data.UserData.success && data.EarnData.success) return true;
  Engine::Log::Info("Unable to continue, data not fully retrieved: UserData ", data.UserData.success ? "True" : "False",
                    ". EarnData ", data.EarnData.success ? "True" : "False");
  return false;
}

// Whose action it is: the player and the login it was started under. The data is one record for whoever is
// signed in, so an answer that arrives after a logout or another login would credit the wrong player's record:
// such an answer is dropped, as the club manager drops its own.
class ActionOwner {
 public:
  static ActionOwner Now() {
    const Common::Core::API::LoginResponse& login = Common::Core::API::Persistence::Login();
    return ActionOwner(APIInterface::GetUser().qvid, login.qvid, login.loginStamp, login.token);
  }
  bool StillSignedIn() const {
    const bool same = *this == Now();
    if (!same) Engine::Log::Info("PlayersClubActionsListener: the answer came after a login change and is dropped");
    return same;
  }
  bool operator==(const ActionOwner&) const = default;

 private:
  ActionOwner(int user, int loginUser, int stamp, std::string token)
      : user_(user), loginUser_(loginUser), stamp_(stamp), token_(std::move(token)) {}
  int user_, loginUser_, stamp_;
  std::string token_;
};

}  // namespace

void PlayersClubActionsListener::ShowReward(const std::string& reward, const std::string& reason,
                                            const std::string& imageUrl) {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClubReward, false, [reward, reason, imageUrl] {
    if (RewardInterface* popup = RewardInterface::Instance()) popup->Show(reward, reason, imageUrl);
  });
}

// Both clubs give the same picture for a product.
std::string PlayersClubActionsListener::RewardImageFor(int productId) {
  return Common::Mother::Gamification::RewardImageForProduct(Data().EarnData, productId);
}

// ---- rewarded videos

void PlayersClubActionsListener::RequestRewardedAd() {
  if (Data().AdsMaxed()) {
    Engine::Log::Info("Ads maxed for this user. The button should not be interactable at this point.");
    return;
  }
  Common::Core::Advertising::AdManager::DisplayRewardedAd();
}

void PlayersClubActionsListener::OnRewardedAdCompleted() {
  PlayersClubAPI_New::RecordRewardedAdWatch([owner = ActionOwner::Now()](bool success) {
    if (!success || !owner.StillSignedIn()) return;
    PlayersClubData& data = Data();
    ++data.UserData.videos;
    data.UserData.pointsOther += data.EarnData.rewardedVideo;
    ShowReward(Points(data.EarnData.rewardedVideo), "for watching a rewarded video ad.", data.EarnData.rewardedVideoImg);
    FirebaseListener::OnRewardedVideoWatched();
    PlayersClubManager::OnUpdatePlayersClubData();
    Common::Core::API::PlayerPointsAPI::PostPlayerPointsUpdate();
  });
}

void PlayersClubActionsListener::OnRewardAdFailed() {
  using Common::Core::AppUI::Universal::UserAlert;
  UserAlert::Show(UserAlert::AlertType::RewardedAdNotAvailable);
}

// ---- the first photo

void PlayersClubActionsListener::OnUserImageUploaded(bool success) {
  if (!DataLoaded()) return;
  PlayersClubData& data = Data();
  if (data.UserData.UpdatedPhoto() || !success) return;
  data.UserData.photo = 1;
  data.UserData.pointsOther += data.EarnData.photo;
  ShowReward(Points(data.EarnData.photo), "for uploading your first photo.", data.EarnData.photoImg);
  FirebaseListener::OnUserImageUploaded();
  PlayersClubManager::OnUpdatePlayersClubData();
}

// ---- the review

void PlayersClubActionsListener::OnUserFeedbackSubmitted(int stars, const std::string& comment) {
  Engine::Log::Info("Received OnUserFeedbackSubmitted ", stars, " stars. Feedback: ", Engine::Log::Quote(comment),
                    " Updating Players Club");
  if (!APIInterface::IsUserLoggedIn()) return;
  if (!DataLoaded()) return;
  if (Data().UserData.LeftFeedback()) return;
  PlayersClubAPI_New::RecordFeedback(stars, comment, [stars, owner = ActionOwner::Now()](bool success) {
    if (!success || !owner.StillSignedIn()) return;
    PlayersClubData& data = Data();
    data.UserData.feedback = 1;
    data.UserData.pointsOther += data.EarnData.feedback;
    ShowReward(Points(data.EarnData.feedback), "for submitting your review.", data.EarnData.feedbackImg);
    FirebaseListener::OnUserFeedbackSubmitted(stars);
    PlayersClubManager::OnUpdatePlayersClubData();
  });
}

// ---- redeeming

void PlayersClubActionsListener::RequestProductRedemption(int productId, const std::string& productName, int cost) {
  if (!APIInterface::IsUserLoggedIn()) return;
  if (!DataLoaded()) return;
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClubRedeem, false, [productId, productName, cost] {
    RedeemInterface* popup = RedeemInterface::Instance();
    if (!popup) return;
    popup->Show(productName, cost, [productId, productName, cost](bool confirmed) {
      if (!confirmed) return;
      PlayersClubAPI_New::RedeemProductRequest(
          productId, [productId, productName, cost,
                      owner = ActionOwner::Now()](PlayersClubAPI_New::RedeemProductResponse answer) {
            if (!answer.success || !owner.StillSignedIn()) return;
            Data().UserData.redeemed += cost;
            ShowReward(productName, answer.goldStr, RewardImageFor(productId));
            FirebaseListener::OnUpgradeRedeemed(productName);
            PlayersClubManager::OnUpdatePlayersClubData();
            Common::Core::API::UserAPI::PostUserDetailsRequest();
          });
    });
  });
}

}  // namespace Common::PlayersClub::Universal

#pragma once
// PlayersClubActionsListener: where other areas report the players-club actions they saw: a profile photo
// uploaded (the backend client), a review submitted (the review pop-up), a rewarded video watched or not
// available (the advert manager) and a product the player asks to redeem (the redeem tab). Each checks that the
// user and earn data are loaded, records the action with the backend where the backend must know, credits the
// points to the local copy at once, shows the reward pop-up, logs the analytics event and announces the change.
//
// Every refusal or transport failure ends the action quietly: the data keeps its values and nothing is shown.
// The one message to the player is the alert when no rewarded video can be shown. An answer credits the current
// data at once, so the points show in the screens, but only while the player and login that started the action
// are still the signed-in ones; after a logout or another login the answer is dropped. Main thread only.
#include <string>

namespace Common::PlayersClub::Universal {

class PlayersClubActionsListener {
 public:
  PlayersClubActionsListener() = delete;

  static void RequestRewardedAd();
  static void OnRewardedAdCompleted();
  static void OnRewardAdFailed();
  static void OnUserImageUploaded(bool success);
  static void OnUserFeedbackSubmitted(int stars, const std::string& comment);
  static void RequestProductRedemption(int productId, const std::string& productName, int cost);

  // The reward picture of a redeemed product (1, 2, 4, 5 have one; any other none).
  static std::string RewardImageFor(int productId);
  // Opens the reward pop-up and shows the reward in it once it is open.
  static void ShowReward(const std::string& reward, const std::string& reason, const std::string& imageUrl);
};

}  // namespace Common::PlayersClub::Universal
